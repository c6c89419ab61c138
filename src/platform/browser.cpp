/*
 * Checks a web address, then passes it to the desktop or records it. Both Open versions go through
 * is_openable first and return false with a warning when it refuses.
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
  for (char c : url) {
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;  // no spaces or control characters
  }
  return true;
}

bool SystemBrowser::Open(std::string_view url) {
  if (!is_openable(url)) {
    log_warn("browser: refused to open \"{}\" (only http and https addresses)", url);
    return false;
  }
  // argv needs writable text ending in a null, which a string_view does not promise, hence the
  // copy.
  std::string address(url);
  char program[] = "xdg-open";
  char* argv[] = {program, address.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0) {
    log_warn("browser: xdg-open could not be started for {}", address);
    return false;
  }
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();  // reap it without blocking the frame
  log_info("browser: opened {}", address);
  // True means that xdg-open started; its exit status is not looked at.
  return true;
}

bool RecordingBrowser::Open(std::string_view url) {
  if (!is_openable(url)) {
    log_warn("browser: refused to open \"{}\" (only http and https addresses)", url);
    return false;
  }
  opened_.emplace_back(url);
  return true;
}

}  // namespace engine
