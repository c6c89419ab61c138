#pragma once
// The saved game on disk: one SQLite file in WAL mode, one committed transaction per write.
//
// Durability: every Set/Delete commits before it returns, so a crash or kill of the process
// loses nothing that was written (synchronous=NORMAL keeps committed WAL frames in the OS
// cache; only a power cut can drop the last commits, and it never corrupts the file).
// Frame cost: a background thread with its own connection runs PASSIVE checkpoints every few
// seconds, as soon as the WAL holds a few dozen pages, and once more at close, so a write
// does not wait for an fsync. Only when writes come so fast that the log is never wholly
// copied (and so never restarts) does the game's connection checkpoint by itself, which
// keeps the WAL under a megabyte.
// Damage: a file that is not a database, fails its quick check or holds another schema is
// moved aside under a dated name and a fresh file takes its place; when even that fails the
// store keeps values in memory for this run. A damaged write-ahead log or index is kept aside
// before SQLite reads it, and what the log held that SQLite cannot read is told (see
// save_log_check.h). None of these ever stops the game; notices() repeats what was told.
// Not saving: whether the file can be written is decided at open (it is read-only, another
// program holds a write transaction, the disk is full or gives an I/O error); later writes
// wait at most a moment for a lock. When the file cannot take writes, its values are copied
// into memory, play goes on from there and saving_problem() says why nothing is saved; a
// terminal line and a log line say it once. A file that cannot be read at all (its
// permissions) is left as it is and the run keeps its values in memory.
// Like the game loop it serves, one thread uses a store (its statements are shared).
#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/preference_store.h"

namespace engine {

class SqlitePreferenceStore final : public PreferenceStore {
 public:
  // How the store ended up after opening its file.
  enum class OpenState { kFile, kFreshAfterDamage, kMemoryFallback, kReadOnlyCopy };

  // WAL size, in pages, at which a commit wakes the checkpointer early, and at which the
  // game's connection checkpoints by itself: under writes that never pause, the background
  // checkpoints never see the log wholly copied, so it would never restart and only grow.
  static constexpr int kWakeCheckpointerPages = 32;
  static constexpr int kCheckpointHerePages = 160;  // about 650 KB with 4 KB pages

  explicit SqlitePreferenceStore(std::filesystem::path path,
                                 std::chrono::milliseconds checkpoint_interval = std::chrono::seconds(3));
  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  // $XDG_DATA_HOME/threetables/prefs.sqlite3, else ~/.local/share/threetables/prefs.sqlite3.
  static std::filesystem::path DefaultPath();

  int GetInt(std::string_view key, int default_value = 0) const override;
  float GetFloat(std::string_view key, float default_value = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view default_value = {}) const override;
  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  std::string saving_problem() const override { return saving_problem_; }
  std::vector<std::string> notices() const override { return notices_; }

  OpenState open_state() const { return open_state_; }
  const std::filesystem::path& path() const { return path_; }
  // Where a damaged file was moved to (empty when none was).
  const std::filesystem::path& moved_aside_to() const { return moved_aside_to_; }

 private:
  enum class ValueType { kInt = 0, kFloat = 1, kString = 2, kAny = -1 };
  // kUnwritable: an I/O error or a full disk stopped the file being made ready for writing;
  // it may still be read.
  enum class FileVerdict { kUsable, kDamaged, kUnavailable, kUnwritable };

  struct StatementDeleter {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
  };
  using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

  void Open();
  FileVerdict TryOpenFile(std::string& reason, bool& read_only);
  std::string WriteProblem();
  void CopyRowsToMemory();
  void StopSaving(const std::string& problem);
  FileVerdict CheckIntegrity(std::string& reason);
  FileVerdict CheckOrCreateSchema(std::string& reason, bool read_only);
  // SQLITE_OK, or the code that stopped it.
  int ConfigureConnection(std::string& reason);
  static FileVerdict failure_verdict(int rc);
  bool ReadIntoMemory(std::string& note);
  bool PrepareStatements(std::string& reason);
  bool MoveDamagedFileAside(std::string& reason);
  void FallBackToMemory(const std::string& reason);
  // A line on the terminal and in the log that the window shows too.
  void Tell(const std::string& message);
  void CloseConnection();

  // Steps the lookup of `key`; true when a row of type `wanted` is there. The caller reads
  // column 1 and then resets the statement (see StatementReset).
  bool FindRow(std::string_view key, ValueType wanted) const;
  // Binds key and type of the upsert; the caller binds ?3 and calls RunWrite.
  sqlite3_stmt* BeginUpsert(std::string_view key, ValueType type);
  // Steps and resets a write; false, with the store switched to memory, when it failed.
  bool RunWrite(sqlite3_stmt* stmt, std::string_view key);

  void StartCheckpointer();
  void StopCheckpointer();
  void CheckpointLoop();
  void WakeCheckpointer();
  // sqlite3_wal_hook of the game's connection: runs after each commit.
  static int OnWalCommit(void* self, sqlite3* db, const char* name, int pages);

  std::filesystem::path path_;
  std::filesystem::path moved_aside_to_;
  std::chrono::milliseconds checkpoint_interval_;
  OpenState open_state_ = OpenState::kFile;
  std::string saving_problem_;
  std::vector<std::string> notices_;

  sqlite3* db_ = nullptr;
  Statement select_;
  Statement upsert_;
  Statement delete_key_;
  Statement delete_all_;
  std::unique_ptr<MemoryPreferenceStore> memory_;

  std::thread checkpointer_;
  std::mutex checkpoint_mutex_;
  std::condition_variable checkpoint_wake_;
  bool stopping_ = false;
  bool checkpoint_asked_ = false;
};

}  // namespace engine
