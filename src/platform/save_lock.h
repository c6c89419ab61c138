#pragma once
// One process per saved game: an exclusive lock on a file beside the save, held for the
// whole run. Two programs writing one save would each overwrite the other's progress. The
// lock file names its holder, so a second program can say who has the save; the kernel
// drops the lock when its holder dies, so a crashed run never blocks the next.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class SaveLock {
 public:
  // The lock of `save` (the file `save` + ".lock"); empty with the reason in `problem` when
  // another process holds it or the lock file cannot be made.
  static std::unique_ptr<SaveLock> acquire(const std::filesystem::path& save, std::string& problem);
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;
  ~SaveLock();

  static std::filesystem::path lock_file_of(const std::filesystem::path& save);

 private:
  explicit SaveLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace engine
