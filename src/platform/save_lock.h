#pragma once
// One process per saved game: exclusive locks held for the whole run. Two programs writing one
// save would each overwrite the other's progress, whatever name each knows the file by, so
// the lock is on what the file is, not on what it is called:
// - on the file itself (by its inode), so a hard link is refused like the same path;
// - on a lock file beside the file's real path (symlinks and "x/.." resolved), which exists
//   before the save does on a fresh start and still holds when a damaged save is moved aside
//   and a fresh file takes its name.
// The lock file names its holder, so a second program can say who has the save; the kernel
// drops both locks when their holder dies, so a crashed run never blocks the next.
//
// The save file's descriptor stays open as long as the lock: closing it would drop the record
// locks SQLite keeps on the same file in this process, so the store must be closed first.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class SaveLock {
 public:
  // The lock of `save` (created empty when it does not exist yet); empty with the reason in
  // `problem` when another process holds it or it cannot be taken.
  static std::unique_ptr<SaveLock> acquire(const std::filesystem::path& save, std::string& problem);
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;
  ~SaveLock();

  // The lock file of `save`: its real path + ".lock".
  static std::filesystem::path lock_file_of(const std::filesystem::path& save);

 private:
  SaveLock(int lock_fd, int save_fd) : lock_fd_(lock_fd), save_fd_(save_fd) {}
  int lock_fd_;
  int save_fd_;  // -1 when the save cannot be opened at all (then no name can play on it)
};

}  // namespace engine
