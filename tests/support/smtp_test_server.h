/*
 * Starts helper processes for mail tests: openssl runs that make certificates, and a mail server
 * that lives as long as its object. TestCertificates keeps its keys and certificates in a
 * temporary directory, and TestSmtpServer picks a pair from there by name. The server process
 * reports its port over a pipe, and the constructor waits for that line, so port() is settled on
 * return and stays 0 if no port came. Closing the pipe to its standard input asks it to finish.
 * What clients did is parsed from the log file afresh at each call.
 */
#pragma once
// A real SMTP server on loopback (smtp_test_server.py on Debian's python3-aiosmtpd) and the
// certificates it shows, made by openssl from a test authority. Each server runs in its own
// process for the life of the object and writes what clients did to a log the test reads.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "platform/sqlite_temp_dir.h"

extern char** environ;

namespace tt_test {

// Runs a program to its end; true when it exited with 0. Output goes to `log`.
inline bool run_quietly(const std::vector<std::string>& args, const std::filesystem::path& log) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Order matters: descriptor 2 is copied from whatever descriptor 1 is by then, so both streams
  // reach the log. Append mode lets successive runs share one file.
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  std::vector<char*> argv;
  // argv only borrows the strings, so `args` must stay alive and unchanged until the spawn
  // returns. The list must end in a null pointer.
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawn does not search PATH, so the first argument has to be the path of the program.
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  // A child ended by a signal also counts as failure, since WIFEXITED is false for it.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A test authority, a server certificate it signed for 127.0.0.1, one it signed for another
// host, and a self-signed one for 127.0.0.1 that no authority vouches for.
class TestCertificates {
 public:
  TestCertificates() {
    const std::string openssl = TT_OPENSSL;
    const auto log = dir_ / "openssl.log";
    const std::vector<std::string> ec = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
    // Each request makes a new key. -nodes leaves it unencrypted, so no run stops to ask for a
    // passphrase.
    auto req = [&](std::vector<std::string> args) {
      std::vector<std::string> all = {openssl, "req"};
      all.insert(all.end(), ec.begin(), ec.end());
      all.insert(all.end(), args.begin(), args.end());
      return run_quietly(all, log);
    };
    ok_ = req({"-x509", "-keyout", str("ca.key"), "-out", str("ca.pem"), "-days", "2", "-subj", "/CN=Three Tables Test CA",
               "-addext", "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign"});
    // The authority has to come first, because sign() reads ca.pem and ca.key. After one failure
    // the && skips the remaining runs and ok() stays false.
    ok_ = ok_ && sign("server", "subjectAltName=IP:127.0.0.1,DNS:localhost", req, openssl, log);
    ok_ = ok_ && sign("elsewhere", "subjectAltName=DNS:mail.elsewhere.example", req, openssl, log);
    ok_ = ok_ && req({"-x509", "-keyout", str("selfsigned.key"), "-out", str("selfsigned.pem"), "-days", "2", "-subj",
                      "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
  }

  bool ok() const { return ok_; }
  std::filesystem::path ca() const { return dir_ / "ca.pem"; }
  std::filesystem::path cert(const std::string& name) const { return dir_ / (name + ".pem"); }
  std::filesystem::path key(const std::string& name) const { return dir_ / (name + ".key"); }

  // Made once per test program.
  static const TestCertificates& shared() {
    // The first caller waits for six openssl runs: one for the authority, two for each signed
    // certificate and one for the self-signed one.
    static const TestCertificates certificates;
    return certificates;
  }

 private:
  std::string str(const std::string& name) const { return (dir_ / name).string(); }

  template <class Req>
  bool sign(const std::string& name, const std::string& san, Req& req, const std::string& openssl,
            const std::filesystem::path& log) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before openssl reads it.
    std::ofstream(dir_ / (name + ".ext")) << san << "\nextendedKeyUsage=serverAuth\nbasicConstraints=CA:FALSE\n";
    // Two steps: a new key with a signing request, then the authority's signature on that request.
    // For "server" this leaves server.key, server.csr and server.pem beside server.ext.
    return req({"-keyout", str(name + ".key"), "-out", str(name + ".csr"), "-subj", "/CN=" + name}) &&
           run_quietly({openssl, "x509", "-req", "-in", str(name + ".csr"), "-CA", str("ca.pem"), "-CAkey", str("ca.key"),
                        "-CAcreateserial", "-out", str(name + ".pem"), "-days", "2", "-extfile", str(name + ".ext")},
                       log);
  }

  TempDir dir_;
  bool ok_ = false;
};

class TestSmtpServer {
 public:
  enum class Mode { StartTls, Plain, Silent };

  // `certificate` names a pair of TestCertificates ("server", "elsewhere", "selfsigned").
  TestSmtpServer(Mode mode, std::string user, std::string password, const std::string& certificate = "server") {
    const TestCertificates& certs = TestCertificates::shared();
    std::vector<std::string> args = {TT_SMTP_PYTHON, TT_SMTP_SERVER_SCRIPT, "--mode", mode_name(mode), "--user",
                                     std::move(user), "--password", std::move(password), "--log", log_path().string()};
    if (mode == Mode::StartTls) {
      args.insert(args.end(), {"--cert", certs.cert(certificate).string(), "--key", certs.key(certificate).string()});
    }
    start(args);
  }
  // stop() runs before the members are destroyed, so dir_ outlives the process that writes into
  // it.
  ~TestSmtpServer() { stop(); }
  // A copy would close the same descriptor and wait for the same process a second time.
  TestSmtpServer(const TestSmtpServer&) = delete;
  TestSmtpServer& operator=(const TestSmtpServer&) = delete;

  int port() const { return port_; }
  std::filesystem::path log_path() const { return dir_ / "server.jsonl"; }

  // The log as it stands: every command and every accepted message.
  std::vector<nlohmann::json> entries() const {
    // A log that does not exist yet gives an empty list. A line that is not valid JSON makes parse
    // throw.
    std::vector<nlohmann::json> found;
    std::ifstream in(log_path());
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) found.push_back(nlohmann::json::parse(line));
    return found;
  }
  std::vector<nlohmann::json> messages() const { return with_key("message"); }
  std::vector<std::string> commands() const {
    std::vector<std::string> names;
    for (const auto& entry : with_key("command")) names.push_back(entry.get<std::string>());
    return names;
  }

 private:
  static const char* mode_name(Mode mode) {
    switch (mode) {
      case Mode::StartTls: return "starttls";
      case Mode::Plain: return "plain";
      case Mode::Silent: return "silent";
    }
    return "";
  }

  // Returns the values stored under `key`, not the whole entries. The contains() check is needed
  // because operator[] on a const object must not be given an absent key.
  std::vector<nlohmann::json> with_key(const char* key) const {
    std::vector<nlohmann::json> found;
    for (const auto& entry : entries())
      if (entry.contains(key)) found.push_back(entry[key]);
    return found;
  }

  void start(const std::vector<std::string>& args) {
    int to_child[2], from_child[2];
    // With O_CLOEXEC the child keeps only the ends duplicated onto 0 and 1. If it inherited the
    // write end of its own input, closing stdin_ would never reach it as end of file.
    if (pipe2(to_child, O_CLOEXEC) != 0 || pipe2(from_child, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, to_child[0], 0);
    posix_spawn_file_actions_adddup2(&actions, from_child[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, (dir_ / "server.err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const int rc = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    // The parent then closes its copies of the child's ends. With from_child[1] still open here,
    // the read loop below would not see end of file when a child dies early.
    posix_spawn_file_actions_destroy(&actions);
    ::close(to_child[0]);
    ::close(from_child[1]);
    stdin_ = to_child[1];
    if (rc != 0) {
      pid_ = 0;
      ::close(from_child[0]);
      return;
    }
    // "port N" once it listens.
    std::string line;
    // Reading byte by byte stops exactly at the newline. The loop blocks until a full line arrives
    // or the child's end of the pipe closes.
    char c = 0;
    while (::read(from_child[0], &c, 1) == 1 && c != '\n') line += c;
    ::close(from_child[0]);
    // rfind with position 0 is a "starts with" test: "port 2525" gives 2525, and a line without
    // that prefix leaves port_ at 0.
    if (line.rfind("port ", 0) == 0) port_ = std::stoi(line.substr(5));
  }

  void stop() {
    if (stdin_ >= 0) ::close(stdin_);  // the server's signal to finish
    stdin_ = -1;
    if (pid_ <= 0) return;
    int status = 0;
    // 100 polls of 20 ms give the server about two seconds to leave by itself. After that it is
    // killed, and the last waitpid reaps it so no zombie remains.
    for (int i = 0; i < 100; ++i) {
      if (waitpid(pid_, &status, WNOHANG) == pid_) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(pid_, SIGKILL);
    waitpid(pid_, &status, 0);
  }

  TempDir dir_;
  // 0 means no process was started, and stop() then has nothing to wait for.
  pid_t pid_ = 0;
  int stdin_ = -1;
  int port_ = 0;
};

}  // namespace tt_test
