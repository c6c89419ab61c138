/*
 * Hands checked web addresses to xdg-open child processes and later collects how each one ended.
 * Open records every opener it starts in running_; TakeFailure polls those records, drops the
 * finished ones and reports at most one failure per call. The recording variant keeps the same
 * contract with plain lists and starts no process.
 */
#include "platform/browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "platform/log.h"

extern char** environ;

namespace engine {

bool Browser::is_openable(std::string_view url) {
  const bool scheme = url.starts_with("https://") || url.starts_with("http://");
  if (!scheme) return false;
  // Without the cast, UTF-8 bytes above 0x7f would be negative where char is signed and count as
  // control characters.
  for (char c : url) {
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;  // no spaces or control characters
  }
  return true;
}

namespace {

bool refuse_unless_openable(std::string_view url) {
  if (Browser::is_openable(url)) return false;
  log_warn("browser: refused to open \"{}\" (only http and https addresses)", url);
  return true;
}

}  // namespace

SystemBrowser::~SystemBrowser() {
  // Each child gets a detached thread to wait for it, so destruction does not block on a running
  // opener. The pid is copied because running_ is about to go.
  for (const Opening& opening : running_) {
    const pid_t pid = opening.pid;
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  }
}

bool SystemBrowser::Open(std::string_view url) {
  if (refuse_unless_openable(url)) return false;
  // A string_view need not end in a null, which argv requires.
  std::string address(url);
  char program[] = "xdg-open";
  char* argv[] = {program, address.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0) {
    log_warn("browser: xdg-open could not be started for {}", address);
    return false;
  }
  log_info("browser: opening {}", address);
  running_.push_back({pid, std::move(address)});
  return true;
}

// Looks at each opener without waiting for it: one that ended with an error found no browser.
bool SystemBrowser::TakeFailure(std::string& url) {
  std::size_t i = 0;
  // The index moves only past running openers; erasing shifts the next one into the same place.
  while (i < running_.size()) {
    int status = 0;
    const pid_t done = waitpid(running_[i].pid, &status, WNOHANG);
    if (done == 0) {  // still running: a browser may be showing the page
      ++i;
      continue;
    }
    const bool failed = done < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    Opening opening = std::move(running_[i]);
    running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(i));
    if (!failed) continue;
    log_warn("browser: xdg-open could not open {} (it ended with {})", opening.url,
             WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    url = std::move(opening.url);
    return true;
  }
  return false;
}

bool RecordingBrowser::Open(std::string_view url) {
  if (refuse_unless_openable(url) || outcome == Outcome::CannotStart) return false;
  opened_.emplace_back(url);
  if (outcome == Outcome::FailsLater) failing_.emplace_back(url);
  return true;
}

bool RecordingBrowser::TakeFailure(std::string& url) {
  if (failing_.empty()) return false;
  url = std::move(failing_.front());
  failing_.erase(failing_.begin());
  return true;
}

}  // namespace engine
