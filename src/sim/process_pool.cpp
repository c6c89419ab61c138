/*
 * Runs numbered jobs in forked children, a limited number at a time, and collects each one's text
 * through a pipe. The parent starts jobs while there is room, polls the pipes and reports each job
 * through `done` as it ends, so results come in order of finishing, not of index.
 */
#include "sim/process_pool.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>
#include <vector>

namespace game::sim {

namespace {

bool write_all(int fd, const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    // A write may take only part of the text: after 65536 of 100000 bytes, the next round sends
    // the other 34464.
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

// A child does its job, sends the text and leaves without running the parent's exit hooks
// or flushing its copies of the parent's buffers.
[[noreturn]] void work_in_child(const ProcessJobs& jobs, std::size_t index, int fd) {
  // The job runs in the child's copy of memory, so only the returned text reaches the parent.
  const bool sent = write_all(fd, jobs.work(index));
  ::close(fd);
  ::_exit(sent ? 0 : 3);
}

std::string exit_problem(int status) {
  if (WIFEXITED(status)) return "its process ended with exit code " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "its process was ended by signal " + std::to_string(WTERMSIG(status));
  return "its process ended abnormally";
}

struct Running {
  pid_t pid;
  int fd;
  std::size_t index;
  std::string text;
};

class Pool {
 public:
  // At least one, since with zero the loop in `run` would neither start a job nor wait for one.
  explicit Pool(const ProcessJobs& jobs) : jobs_(jobs), at_a_time_(std::max(1, jobs.at_a_time)) {}

  void run() {
    while (next_ < jobs_.count || !running_.empty()) {
      while (running_.size() < static_cast<std::size_t>(at_a_time_) && next_ < jobs_.count) start(next_++);
      if (!running_.empty()) wait_for_output();
    }
  }

 private:
  void start(std::size_t index) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return jobs_.done(index, {}, std::string("no pipe: ") + std::strerror(errno));
    const pid_t pid = ::fork();
    if (pid < 0) {
      ::close(fds[0]);
      ::close(fds[1]);
      return jobs_.done(index, {}, std::string("no process: ") + std::strerror(errno));
    }
    if (pid == 0) {
      ::close(fds[0]);
      work_in_child(jobs_, index, fds[1]);
    }
    ::close(fds[1]);
    // The parent's write end must be closed by now, or its reads would never see end of file.
    running_.push_back({pid, fds[0], index, {}});
  }

  void wait_for_output() {
    std::vector<pollfd> polls;
    for (const Running& r : running_) polls.push_back({r.fd, POLLIN, 0});
    if (::poll(polls.data(), polls.size(), -1) < 0) {
      if (errno == EINTR) return;
      polls[0].revents = POLLIN;  // no poll: wait on the oldest job instead
    }
    // Runs backwards so that erasing an ended job leaves the lower indexes of `polls` and
    // `running_` matched.
    for (std::size_t i = polls.size(); i-- > 0;) {
      if (polls[i].revents == 0) continue;
      char buffer[65536];
      const ssize_t n = ::read(running_[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        running_[i].text.append(buffer, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        Running ended = std::move(running_[i]);
        running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(i));
        finish(ended);
      }
    }
  }

  void finish(Running& r) {
    ::close(r.fd);
    // The wait comes after the pipe has ended; waiting first could hang on a child blocked on a
    // full pipe.
    int status = 0;
    while (::waitpid(r.pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
      jobs_.done(r.index, std::move(r.text), {});
    } else {
      // Text from a failed child may be cut short, so it is dropped.
      jobs_.done(r.index, {}, exit_problem(status));
    }
  }

  const ProcessJobs& jobs_;
  int at_a_time_;
  std::vector<Running> running_;
  std::size_t next_ = 0;
};

}  // namespace

void run_in_processes(const ProcessJobs& jobs) { Pool(jobs).run(); }

// `hardware_concurrency` may return 0 when the count is unknown.
int default_jobs() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

}  // namespace game::sim
