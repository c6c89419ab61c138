#include "platform/save_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Printable text with the trailing blanks and line breaks dropped.
std::string cleaned(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  }
  return text;
}

// "<pid> <program>" of the holder, as it wrote it in the lock file; empty when unreadable.
std::string holder_of(int fd) {
  char buffer[128] = {};
  const ssize_t got = ::pread(fd, buffer, sizeof buffer - 1, 0);
  if (got <= 0) return {};
  return cleaned(std::string(buffer, static_cast<std::size_t>(got)));
}

// "<pid> <program>" of the process holding a whole-file lock on the file of `fd`, as the
// kernel lists it; empty when it cannot be told.
std::string flock_holder_of(int fd) {
  struct stat file {};
  if (::fstat(fd, &file) != 0) return {};
  std::ifstream locks("/proc/locks");
  std::string line;
  while (std::getline(locks, line)) {
    // "1: FLOCK  ADVISORY  WRITE 1234 fd:01:5678 0 EOF"
    std::istringstream fields(line);
    std::string number, kind, mode, access, pid, device_and_inode;
    if (!(fields >> number >> kind >> mode >> access >> pid >> device_and_inode) || kind != "FLOCK") continue;
    const auto colon = device_and_inode.rfind(':');
    if (colon == std::string::npos || device_and_inode.substr(colon + 1) != std::to_string(file.st_ino)) continue;
    std::ifstream comm("/proc/" + pid + "/comm");
    std::string program;
    std::getline(comm, program);
    return pid + " " + cleaned(program.empty() ? std::string("another program") : program);
  }
  return {};
}

std::string described_holder(const std::string& holder) {
  const auto space = holder.find(' ');
  if (holder.empty() || space == std::string::npos) return "another program";
  return holder.substr(space + 1) + " (process " + holder.substr(0, space) + ")";
}

std::string in_use(const fs::path& save, const std::string& holder, const char* how) {
  return "saved game " + save.string() + " is in use by " + described_holder(holder) + how +
         "; close it first, one program at a time can play on a save";
}

// The save file itself, made empty when it is not there (SQLite takes an empty file as a new
// database); -1 without a problem when it exists but cannot be read, which no name can then.
int open_save(const fs::path& save, std::string& problem) {
  const int fd = ::open(save.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0600);
  if (fd < 0 && errno != EACCES) problem = "cannot open the saved game " + save.string() + ": " + std::strerror(errno);
  return fd;
}

void close_if_open(int fd) {
  if (fd >= 0) ::close(fd);
}

}  // namespace

fs::path SaveLock::lock_file_of(const fs::path& save) {
  std::error_code ec;
  const fs::path real = fs::weakly_canonical(fs::absolute(save, ec), ec);
  return fs::path((ec || real.empty() ? save : real).string() + ".lock");
}

std::unique_ptr<SaveLock> SaveLock::acquire(const fs::path& save, std::string& problem) {
  std::error_code ec;
  if (save.has_parent_path()) fs::create_directories(save.parent_path(), ec);
  std::string cannot_open;
  const int save_fd = open_save(save, cannot_open);
  if (!cannot_open.empty()) {
    problem = cannot_open;
    return nullptr;
  }
  const fs::path path = lock_file_of(save);
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    problem = "cannot make the lock file " + path.string() + ": " + std::strerror(errno);
    close_if_open(save_fd);
    return nullptr;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    problem = error == EWOULDBLOCK ? in_use(save, holder_of(fd), "")
                                   : "cannot lock " + path.string() + ": " + std::strerror(error);
    ::close(fd);
    close_if_open(save_fd);
    return nullptr;
  }
  if (save_fd >= 0 && ::flock(save_fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    problem = error == EWOULDBLOCK ? in_use(save, flock_holder_of(save_fd), " under another name")
                                   : "cannot lock " + save.string() + ": " + std::strerror(error);
    ::close(fd);
    ::close(save_fd);
    return nullptr;
  }
  const std::string holder = std::to_string(::getpid()) + " " + program_invocation_short_name + "\n";
  if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, holder.data(), holder.size(), 0) < 0) {
    log_warn("lock file {}: cannot write the holder: {}", path.string(), std::strerror(errno));
  }
  return std::unique_ptr<SaveLock>(new SaveLock(fd, save_fd));
}

SaveLock::~SaveLock() {
  close_if_open(save_fd_);
  ::close(lock_fd_);
}

}  // namespace engine
