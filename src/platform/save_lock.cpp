#include "platform/save_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/log.h"

namespace engine {
namespace {

// "<pid> <program>" of the holder, as it wrote it; empty when unreadable.
std::string holder_of(int fd) {
  char buffer[128] = {};
  const ssize_t got = ::pread(fd, buffer, sizeof buffer - 1, 0);
  if (got <= 0) return {};
  std::string text(buffer, static_cast<std::size_t>(got));
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  }
  return text;
}

std::string described_holder(const std::string& holder) {
  const auto space = holder.find(' ');
  if (holder.empty() || space == std::string::npos) return "another program";
  return holder.substr(space + 1) + " (process " + holder.substr(0, space) + ")";
}

}  // namespace

std::filesystem::path SaveLock::lock_file_of(const std::filesystem::path& save) {
  return std::filesystem::path(save.string() + ".lock");
}

std::unique_ptr<SaveLock> SaveLock::acquire(const std::filesystem::path& save, std::string& problem) {
  const std::filesystem::path path = lock_file_of(save);
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    problem = "cannot make the lock file " + path.string() + ": " + std::strerror(errno);
    return nullptr;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    const std::string holder = holder_of(fd);
    ::close(fd);
    problem = error == EWOULDBLOCK
                  ? "saved game " + save.string() + " is in use by " + described_holder(holder) +
                        "; close it first, one program at a time can play on a save"
                  : "cannot lock " + path.string() + ": " + std::strerror(error);
    return nullptr;
  }
  const std::string holder = std::to_string(::getpid()) + " " + program_invocation_short_name + "\n";
  if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, holder.data(), holder.size(), 0) < 0) {
    log_warn("lock file {}: cannot write the holder: {}", path.string(), std::strerror(errno));
  }
  return std::unique_ptr<SaveLock>(new SaveLock(fd));
}

SaveLock::~SaveLock() { ::close(fd_); }

}  // namespace engine
