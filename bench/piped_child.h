#pragma once
// A program started by a benchmark with its output on a pipe to the benchmark and its error
// output dropped, so a child's diagnostics never mix with the figures.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

class PipedChild {
 public:
  // `args[0]` is the program's path.
  explicit PipedChild(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int fds[2];
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    out_ = fds[0];
  }
  PipedChild(const PipedChild&) = delete;
  PipedChild& operator=(const PipedChild&) = delete;
  ~PipedChild() { wait(); }

  bool started() const { return pid_ > 0; }

  // The next line it printed, without its end; false once its output ends.
  bool read_line(std::string& line) {
    line.clear();
    char c = 0;
    bool any = false;
    while (started() && read(out_, &c, 1) == 1) {
      any = true;
      if (c == '\n') return true;
      line += c;
    }
    return any;
  }

  // All it prints until it ends.
  std::string read_all() {
    std::string text;
    char buffer[4096];
    for (ssize_t n; started() && (n = read(out_, buffer, sizeof buffer)) > 0;)
      text.append(buffer, static_cast<std::size_t>(n));
    return text;
  }

  // Waits for it to end (once) and returns what it used; its shutdown is its own business.
  const rusage& wait() {
    if (out_ >= 0) close(out_);
    out_ = -1;
    if (pid_ > 0) {
      int status = 0;
      wait4(pid_, &status, 0, &usage_);
      pid_ = 0;
    }
    return usage_;
  }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  rusage usage_{};
};
