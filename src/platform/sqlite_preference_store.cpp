#include "platform/sqlite_preference_store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/log.h"
#include "platform/save_log_check.h"
#include "platform/xdg_paths.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Marks our files in the SQLite header, so a foreign database is told apart from a save.
constexpr int kApplicationId = 0x54544731;  // "TTG1"
// Has to equal the user_version literal in kCreateSchemaSql. If they differed, a file created by
// this code would be refused at the next start as newer or unknown.
constexpr int kSchemaVersion = 1;

constexpr const char* kSelectSql = "SELECT type, value FROM prefs WHERE key = ?1";
// An existing key has both its type and its value replaced, so a key saved as an int can later be
// saved as a string.
constexpr const char* kUpsertSql =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kDeleteKeySql = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAllSql = "DELETE FROM prefs";
// The table and both header marks commit together, so a kill halfway leaves a file that still
// counts as fresh. The value column has no declared type, so SQLite keeps integers, reals and text
// as they were bound.
constexpr const char* kCreateSchemaSql =
    "BEGIN;"
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
    "PRAGMA application_id = 1414809393;"
    "PRAGMA user_version = 1;"
    "COMMIT;";
static_assert(kApplicationId == 1414809393);

// Deciding at open may wait a moment for another program's transaction; a write during play
// never waits long enough to stall a frame.
constexpr int kOpenBusyMilliseconds = 500;
constexpr int kWriteBusyMilliseconds = 100;

bool is_busy_code(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Resets a cached statement when the call that stepped it is done.
struct StatementReset {
  // Not owned. A SELECT that is stepped but not reset keeps its read transaction open, which holds
  // back checkpoints, and new parameters cannot be bound to it.
  sqlite3_stmt* stmt;
  ~StatementReset() { sqlite3_reset(stmt); }
};

// string_view::data() of an empty view may be null, which SQLite would bind as NULL.
const char* text_data(std::string_view text) { return text.data() ? text.data() : ""; }

// Extended result codes carry the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779, and
// 779 & 0xff gives 11, SQLITE_CORRUPT. Other errors, such as a lock or an I/O failure, do not
// condemn the file.
bool is_damage_code(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

// The file may still be read when this stops it being written: a full disk, an I/O error on
// the log or its index, a folder where the log cannot be made.
bool is_io_code(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_IOERR || primary == SQLITE_FULL || primary == SQLITE_CANTOPEN || primary == SQLITE_READONLY;
}

// SQLite's words for the last error, with the system's reason when there is one.
std::string error_text(sqlite3* db, int rc) {
  const int system_error = db ? sqlite3_system_errno(db) : 0;
  if ((rc & 0xff) == SQLITE_FULL || system_error == ENOSPC) return "the disk is full";
  std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  if (system_error != 0) text += ": " + std::string(std::strerror(system_error));
  return text;
}

// A path as a SQLite URI ("file:/a%20b/prefs.sqlite3"), for opening it with parameters.
std::string file_uri(const fs::path& path) {
  std::string uri = "file:";
  for (const unsigned char c : fs::absolute(path).string()) {
    if (c == '%' || c == '?' || c == '#' || c <= ' ' || c >= 0x7f) {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      uri += escaped;
    } else {
      uri += static_cast<char>(c);
    }
  }
  return uri;
}

// Why a file that is there cannot be read (its permissions), or nothing.
std::optional<std::string> unreadable(const fs::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || ::access(path.c_str(), R_OK) == 0) return std::nullopt;
  char mode[8];
  std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(info.st_mode & 07777));
  return "it cannot be read: " + std::string(std::strerror(errno)) + ", its permissions are " + mode;
}

// Runs one statement and collects the first column of every row.
int query_rows(sqlite3* db, const char* sql, std::vector<std::string>& rows) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  // A failed prepare leaves raw null, so there is nothing to finalize.
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(raw, 0);
    rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
  }
  sqlite3_finalize(raw);
  // SQLITE_DONE is the normal end of stepping; it is mapped so that callers test for SQLITE_OK
  // alone.
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Reads the first row as a decimal number, or 0 when there is no row. On an error value keeps what
// it had.
int query_int(sqlite3* db, const char* sql, long long& value) {
  std::vector<std::string> rows;
  const int rc = query_rows(db, sql, rows);
  if (rc != SQLITE_OK) return rc;
  value = rows.empty() ? 0 : std::strtoll(rows.front().c_str(), nullptr, 10);
  return SQLITE_OK;
}

// Appends to the whole name instead of replacing the extension: prefs.sqlite3 with "-wal" gives
// prefs.sqlite3-wal, the name SQLite uses for its companion file.
fs::path with_suffix(const fs::path& path, const std::string& suffix) {
  return fs::path(path.string() + suffix);
}

// One line for the player's terminal and the same line in the log.
void announce(const std::string& message) {
  std::fprintf(stderr, "threetables: %s\n", message.c_str());
  log_error("{}", message);
}

}  // namespace

// When Open returns, either db_ and all four statements are ready or memory_ is set. The reads and
// writes below rely on this and do not check db_.
SqlitePreferenceStore::SqlitePreferenceStore(fs::path path, std::chrono::milliseconds checkpoint_interval)
    : path_(std::move(path)), checkpoint_interval_(checkpoint_interval) {
  Open();
}

// The thread's connection has to be gone first. The game's connection is then this store's last
// one, and its close can fold the remaining WAL into the database file.
SqlitePreferenceStore::~SqlitePreferenceStore() {
  StopCheckpointer();
  CloseConnection();
}

fs::path SqlitePreferenceStore::DefaultPath() { return xdg::data_dir() / "prefs.sqlite3"; }

void SqlitePreferenceStore::Open() {
  // Before SQLite reads the log: it would drop a damaged part without a word.
  for (const std::string& finding : check_save_log(path_, "SELECT key, value FROM prefs"))
    Tell("saved game " + path_.string() + ": " + finding);
  std::string reason;
  bool read_only = false;
  FileVerdict verdict = TryOpenFile(reason, read_only);
  if (verdict == FileVerdict::kDamaged) {
    CloseConnection();
    std::string move_error;
    if (!MoveDamagedFileAside(move_error)) {
      FallBackToMemory(reason + "; moving it aside failed: " + move_error);
      return;
    }
    Tell("saved game " + path_.string() + " is damaged (" + reason + "); moved it to " + moved_aside_to_.string() +
         " and started a fresh one");
    verdict = TryOpenFile(reason, read_only);
    if (verdict == FileVerdict::kUsable) open_state_ = OpenState::kFreshAfterDamage;
  }
  if (verdict == FileVerdict::kUnwritable) {
    // What the file holds is still this player's progress: it is read, and play goes on.
    std::string note;
    if (ReadIntoMemory(note)) {
      open_state_ = OpenState::kReadOnlyCopy;
      StopSaving("saved game " + path_.string() + " cannot be written (" + reason + ")" + note);
      return;
    }
  }
  if (verdict != FileVerdict::kUsable) {
    FallBackToMemory(reason);
    return;
  }
  const std::string write_problem = read_only ? std::string("it is read-only") : WriteProblem();
  if (!write_problem.empty()) {
    CopyRowsToMemory();
    open_state_ = OpenState::kReadOnlyCopy;
    StopSaving("saved game " + path_.string() + " cannot be written (" + write_problem + ")");
    return;
  }
  sqlite3_busy_timeout(db_, kWriteBusyMilliseconds);
  StartCheckpointer();
}

std::string SqlitePreferenceStore::WriteProblem() {
  char* error = nullptr;
  const int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, &error);
  if (rc == SQLITE_OK) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return {};
  }
  std::string reason = is_busy_code(rc) ? "another program is writing to it" : (error ? error : sqlite3_errstr(rc));
  sqlite3_free(error);
  return reason;
}

// What the file holds becomes this run's values, so play goes on from the saved progress.
void SqlitePreferenceStore::CopyRowsToMemory() {
  memory_ = std::make_unique<MemoryPreferenceStore>();
  sqlite3_stmt* raw = nullptr;
  if (!db_ || sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &raw, nullptr) != SQLITE_OK) {
    sqlite3_finalize(raw);
    return;
  }
  const Statement rows(raw);
  while (sqlite3_step(raw) == SQLITE_ROW) {
    const unsigned char* key_text = sqlite3_column_text(raw, 0);
    if (!key_text) continue;
    const std::string key(reinterpret_cast<const char*>(key_text), static_cast<std::size_t>(sqlite3_column_bytes(raw, 0)));
    switch (static_cast<ValueType>(sqlite3_column_int(raw, 1))) {
      case ValueType::kInt: memory_->SetInt(key, static_cast<int>(sqlite3_column_int64(raw, 2))); break;
      case ValueType::kFloat: memory_->SetFloat(key, static_cast<float>(sqlite3_column_double(raw, 2))); break;
      case ValueType::kString: {
        const unsigned char* text = sqlite3_column_text(raw, 2);
        const auto size = static_cast<std::size_t>(sqlite3_column_bytes(raw, 2));
        memory_->SetString(key, text ? std::string_view(reinterpret_cast<const char*>(text), size) : std::string_view());
        break;
      }
      case ValueType::kAny: break;
    }
  }
}

// From here on every value lives in memory; the file keeps what it had.
void SqlitePreferenceStore::StopSaving(const std::string& problem) {
  saving_problem_ = problem;
  StopCheckpointer();
  CloseConnection();
  announce(problem + "; progress of this run is not being saved");
}

SqlitePreferenceStore::FileVerdict SqlitePreferenceStore::TryOpenFile(std::string& reason, bool& read_only) {
  std::error_code ec;
  if (path_.has_parent_path()) fs::create_directories(path_.parent_path(), ec);
  if (ec) {
    reason = "cannot create " + path_.parent_path().string() + ": " + ec.message();
    return FileVerdict::kUnavailable;
  }
  if (auto why = unreadable(path_)) {
    reason = *why;
    return FileVerdict::kUnavailable;
  }
  const int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    reason = error_text(db_, rc);
    CloseConnection();
    return is_io_code(rc) ? FileVerdict::kUnwritable : FileVerdict::kUnavailable;
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kOpenBusyMilliseconds);
  read_only = sqlite3_db_readonly(db_, "main") == 1;
  // Until the file is accepted, closing must not fold a WAL into it: a refused file is kept
  // aside exactly as it was found.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  FileVerdict verdict = CheckIntegrity(reason);
  if (verdict == FileVerdict::kUsable) verdict = CheckOrCreateSchema(reason, read_only);
  if (verdict == FileVerdict::kUsable && !read_only && !PrepareStatements(reason)) verdict = FileVerdict::kUnavailable;
  if (verdict != FileVerdict::kUsable) {
    CloseConnection();
    return verdict;
  }
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return verdict;
}

SqlitePreferenceStore::FileVerdict SqlitePreferenceStore::failure_verdict(int rc) {
  if (is_damage_code(rc)) return FileVerdict::kDamaged;
  return is_io_code(rc) ? FileVerdict::kUnwritable : FileVerdict::kUnavailable;
}

// For a file that can be read but not written: a connection that only reads copies what it
// holds into memory. When even reading needs what cannot be made (the log's index on a full
// disk), the file is read without its log, and `note` says so.
bool SqlitePreferenceStore::ReadIntoMemory(std::string& note) {
  for (const char* how : {"?mode=ro", "?immutable=1"}) {
    CloseConnection();
    if (sqlite3_open_v2((file_uri(path_) + how).c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK)
      continue;
    sqlite3_extended_result_codes(db_, 1);
    std::string reason;
    if (CheckIntegrity(reason) != FileVerdict::kUsable || CheckOrCreateSchema(reason, true) != FileVerdict::kUsable)
      continue;
    CopyRowsToMemory();
    std::error_code ec;
    const bool log_left_out = std::string_view(how) != "?mode=ro" && fs::file_size(with_suffix(path_, "-wal"), ec) > 0 && !ec;
    note = log_left_out ? "; what its write-ahead log holds could not be read and is kept in it" : "";
    CloseConnection();
    return true;
  }
  CloseConnection();
  return false;
}

SqlitePreferenceStore::FileVerdict SqlitePreferenceStore::CheckIntegrity(std::string& reason) {
  std::vector<std::string> rows;
  const int rc = query_rows(db_, "PRAGMA quick_check", rows);
  if (rc != SQLITE_OK) {
    reason = error_text(db_, rc);
    return failure_verdict(rc);
  }
  if (rows.size() != 1 || rows.front() != "ok") {
    reason = "quick check failed: " + (rows.empty() ? std::string("no result") : rows.front());
    return FileVerdict::kDamaged;
  }
  return FileVerdict::kUsable;
}

SqlitePreferenceStore::FileVerdict SqlitePreferenceStore::CheckOrCreateSchema(std::string& reason, bool read_only) {
  long long application_id = 0;
  long long version = 0;
  long long objects = 0;
  int rc = query_int(db_, "PRAGMA application_id", application_id);
  if (rc == SQLITE_OK) rc = query_int(db_, "PRAGMA user_version", version);
  if (rc == SQLITE_OK) rc = query_int(db_, "SELECT count(*) FROM sqlite_master", objects);
  if (rc != SQLITE_OK) {
    reason = error_text(db_, rc);
    return failure_verdict(rc);
  }
  const bool fresh = application_id == 0 && version == 0 && objects == 0;
  if (!fresh && application_id != kApplicationId) {
    reason = "not a saved game of this program (application id " + std::to_string(application_id) + ", " +
             std::to_string(objects) + " schema objects)";
    return FileVerdict::kDamaged;
  }
  if (!fresh && version > kSchemaVersion) {
    // A newer game's save: keep it untouched rather than treating it as damage.
    reason = "written by a newer version (schema " + std::to_string(version) + ")";
    return FileVerdict::kUnavailable;
  }
  if (!fresh && version != kSchemaVersion) {
    reason = "unknown schema version " + std::to_string(version);
    return FileVerdict::kDamaged;
  }
  // A file that cannot be written is only read: its values are copied, nothing is changed.
  if (read_only && fresh) return FileVerdict::kUsable;
  if (!read_only && (rc = ConfigureConnection(reason)) != SQLITE_OK) return failure_verdict(rc);
  char* error = nullptr;
  const char* probe = fresh ? kCreateSchemaSql : "SELECT key, type, value FROM prefs LIMIT 0";
  rc = sqlite3_exec(db_, probe, nullptr, nullptr, &error);
  if (rc != SQLITE_OK) {
    const std::string what = is_io_code(rc) ? error_text(db_, rc) : (error ? error : "");
    reason = std::string(fresh ? "cannot create the table: " : "wrong table layout: ") + what;
    sqlite3_free(error);
    return fresh && !is_damage_code(rc) ? failure_verdict(rc) : FileVerdict::kDamaged;
  }
  return FileVerdict::kUsable;
}

int SqlitePreferenceStore::ConfigureConnection(std::string& reason) {
  std::vector<std::string> mode;
  const int switched = query_rows(db_, "PRAGMA journal_mode = WAL", mode);
  if (switched != SQLITE_OK) {
    reason = "cannot switch to WAL mode: " + error_text(db_, switched);
    return switched;
  }
  if (mode.empty() || mode.front() != "wal") {
    reason = "cannot switch to WAL mode: it stays in " + (mode.empty() ? std::string("another") : mode.front()) + " mode";
    return SQLITE_ERROR;
  }
  // The checkpointer thread does the checkpoints; this connection only appends to the WAL
  // (unless it grows past kCheckpointHerePages, see OnWalCommit).
  char* error = nullptr;
  const int rc = sqlite3_exec(db_, "PRAGMA synchronous = NORMAL; PRAGMA journal_size_limit = 1048576;", nullptr,
                              nullptr, &error);
  if (rc != SQLITE_OK) {
    reason = error ? error : sqlite3_errstr(rc);
    sqlite3_free(error);
    return rc;
  }
  sqlite3_wal_hook(db_, &SqlitePreferenceStore::OnWalCommit, this);
  return SQLITE_OK;
}

int SqlitePreferenceStore::OnWalCommit(void* self, sqlite3* db, const char* name, int pages) {
  if (pages >= kCheckpointHerePages) {
    // Busy when the checkpointer is at it: the next commit tries again.
    sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  } else if (pages >= kWakeCheckpointerPages) {
    static_cast<SqlitePreferenceStore*>(self)->WakeCheckpointer();
  }
  return SQLITE_OK;
}

void SqlitePreferenceStore::WakeCheckpointer() {
  {
    std::lock_guard lock(checkpoint_mutex_);
    if (checkpoint_asked_) return;
    checkpoint_asked_ = true;
  }
  checkpoint_wake_.notify_all();
}

bool SqlitePreferenceStore::PrepareStatements(std::string& reason) {
  const std::pair<Statement*, const char*> statements[] = {
      {&select_, kSelectSql}, {&upsert_, kUpsertSql}, {&delete_key_, kDeleteKeySql}, {&delete_all_, kDeleteAllSql}};
  for (const auto& [slot, sql] : statements) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK) {
      reason = std::string("cannot prepare statements: ") + sqlite3_errmsg(db_);
      // Statements prepared so far stay in their slots; TryOpenFile's CloseConnection finalizes
      // them.
      return false;
    }
    slot->reset(raw);
  }
  return true;
}

bool SqlitePreferenceStore::MoveDamagedFileAside(std::string& reason) {
  const fs::path target = damaged_name_for(path_);
  std::error_code ec;
  fs::rename(path_, target, ec);
  if (ec) {
    reason = ec.message();
    return false;
  }
  moved_aside_to_ = target;
  // A WAL left next to the fresh file would be replayed into it, so it goes with the old file.
  for (const char* companion : {"-wal", "-shm"}) {
    const fs::path from = with_suffix(path_, companion);
    if (!fs::exists(from, ec)) continue;
    fs::rename(from, with_suffix(target, companion), ec);
    if (ec) fs::remove(from, ec);
    if (fs::exists(from)) {
      reason = "cannot move " + from.string() + " aside";
      return false;
    }
  }
  return true;
}

void SqlitePreferenceStore::FallBackToMemory(const std::string& reason) {
  CloseConnection();
  memory_ = std::make_unique<MemoryPreferenceStore>();
  open_state_ = OpenState::kMemoryFallback;
  saving_problem_ = "saved game " + path_.string() + " cannot be used (" + reason + ")";
  announce(saving_problem_ + "; progress of this run is kept in memory only and will not be saved");
}

void SqlitePreferenceStore::Tell(const std::string& message) {
  announce(message);
  notices_.push_back(message);
}

// Statements go before the connection, because sqlite3_close refuses with SQLITE_BUSY while any
// are unfinalized. A repeated call finds everything null and does nothing.
void SqlitePreferenceStore::CloseConnection() {
  select_.reset();
  upsert_.reset();
  delete_key_.reset();
  delete_all_.reset();
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

// A row of another type counts as missing, so GetInt on a key saved as a string returns the
// default. The ValueType numbers are stored in the file and must keep their meaning.
bool SqlitePreferenceStore::FindRow(std::string_view key, ValueType wanted) const {
  sqlite3_stmt* stmt = select_.get();
  // SQLITE_STATIC means SQLite does not copy the key, so its bytes must stay valid while the
  // statement is stepped.
  sqlite3_bind_text(stmt, 1, text_data(key), static_cast<int>(key.size()), SQLITE_STATIC);
  const int rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) {
    return wanted == ValueType::kAny || sqlite3_column_int(stmt, 0) == static_cast<int>(wanted);
  }
  if (rc != SQLITE_DONE) log_warn("reading saved value {} failed: {}", key, sqlite3_errmsg(db_));
  return false;
}

int SqlitePreferenceStore::GetInt(std::string_view key, int default_value) const {
  if (memory_) return memory_->GetInt(key, default_value);
  // Created before the lookup so that the statement is reset on a miss too.
  StatementReset reset{select_.get()};
  if (!FindRow(key, ValueType::kInt)) return default_value;
  return static_cast<int>(sqlite3_column_int64(select_.get(), 1));
}

float SqlitePreferenceStore::GetFloat(std::string_view key, float default_value) const {
  if (memory_) return memory_->GetFloat(key, default_value);
  StatementReset reset{select_.get()};
  if (!FindRow(key, ValueType::kFloat)) return default_value;
  return static_cast<float>(sqlite3_column_double(select_.get(), 1));
}

std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view default_value) const {
  if (memory_) return memory_->GetString(key, default_value);
  StatementReset reset{select_.get()};
  if (!FindRow(key, ValueType::kString)) return std::string(default_value);
  const unsigned char* text = sqlite3_column_text(select_.get(), 1);
  // Asked for after the text, so it counts the UTF-8 bytes of that text; embedded zero bytes
  // survive. The string is copied out before reset invalidates the pointer.
  const int size = sqlite3_column_bytes(select_.get(), 1);
  return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size)) : std::string();
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
  if (memory_) return memory_->HasKey(key);
  StatementReset reset{select_.get()};
  return FindRow(key, ValueType::kAny);
}

// The statement is shared by the three setters, so each must bind its value and call RunWrite
// before another upsert begins.
sqlite3_stmt* SqlitePreferenceStore::BeginUpsert(std::string_view key, ValueType type) {
  sqlite3_stmt* stmt = upsert_.get();
  sqlite3_bind_text(stmt, 1, text_data(key), static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_int(stmt, 2, static_cast<int>(type));
  return stmt;
}

bool SqlitePreferenceStore::RunWrite(sqlite3_stmt* stmt, std::string_view key) {
  const int rc = sqlite3_step(stmt);
  const std::string error = rc == SQLITE_DONE ? std::string() : sqlite3_errmsg(db_);
  sqlite3_reset(stmt);
  if (rc == SQLITE_DONE) return true;
  // The write is kept in memory with everything the file held; the caller applies it there.
  log_error("saving {} failed: {}", key, error);
  CopyRowsToMemory();
  StopSaving("saved game " + path_.string() + " cannot be written (" +
             (is_busy_code(rc) ? std::string("another program is writing to it") : error) + ")");
  return false;
}

void SqlitePreferenceStore::SetInt(std::string_view key, int value) {
  if (!memory_) {
    sqlite3_stmt* stmt = BeginUpsert(key, ValueType::kInt);
    sqlite3_bind_int(stmt, 3, value);
    if (RunWrite(stmt, key)) return;
  }
  memory_->SetInt(key, value);
}

void SqlitePreferenceStore::SetFloat(std::string_view key, float value) {
  if (!memory_) {
    sqlite3_stmt* stmt = BeginUpsert(key, ValueType::kFloat);
    sqlite3_bind_double(stmt, 3, static_cast<double>(value));
    if (RunWrite(stmt, key)) return;
  }
  memory_->SetFloat(key, value);
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
  if (!memory_) {
    sqlite3_stmt* stmt = BeginUpsert(key, ValueType::kString);
    sqlite3_bind_text(stmt, 3, text_data(value), static_cast<int>(value.size()), SQLITE_STATIC);
    if (RunWrite(stmt, key)) return;
  }
  memory_->SetString(key, value);
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
  if (!memory_) {
    sqlite3_stmt* stmt = delete_key_.get();
    sqlite3_bind_text(stmt, 1, text_data(key), static_cast<int>(key.size()), SQLITE_STATIC);
    if (RunWrite(stmt, key)) return;
  }
  memory_->DeleteKey(key);
}

void SqlitePreferenceStore::DeleteAll() {
  if (!memory_ && RunWrite(delete_all_.get(), "every key")) return;
  memory_->DeleteAll();
}

void SqlitePreferenceStore::StartCheckpointer() {
  try {
    checkpointer_ = std::thread([this] { CheckpointLoop(); });
  } catch (const std::system_error& e) {
    // Without the thread the game's connection checkpoints by itself (short fsync stalls).
    log_warn("checkpoint thread for {} not started ({}); using automatic checkpoints", path_.string(), e.what());
    sqlite3_wal_autocheckpoint(db_, kWakeCheckpointerPages);
  }
}

void SqlitePreferenceStore::StopCheckpointer() {
  // There is no thread to stop in memory mode or when starting it failed.
  if (!checkpointer_.joinable()) return;
  {
    // Setting the flag under the mutex keeps the wake-up from falling between the loop's test of
    // stopping_ and its wait.
    std::lock_guard lock(checkpoint_mutex_);
    stopping_ = true;
  }
  checkpoint_wake_.notify_all();
  checkpointer_.join();
}

void SqlitePreferenceStore::CheckpointLoop() {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    log_warn("checkpoint connection to {} failed: {}", path_.string(), db ? sqlite3_errmsg(db) : "out of memory");
    sqlite3_close(db);
    return;
  }
  bool stop = false;
  while (!stop) {
    {
      std::unique_lock lock(checkpoint_mutex_);
      checkpoint_wake_.wait_for(lock, checkpoint_interval_, [this] { return stopping_ || checkpoint_asked_; });
      stop = stopping_;
      checkpoint_asked_ = false;
    }
    // PASSIVE never waits for the game's connection; what it cannot copy now waits for the next round.
    const int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK && rc != SQLITE_BUSY) log_warn("checkpoint of {} failed: {}", path_.string(), sqlite3_errmsg(db));
  }
  sqlite3_close(db);
}

}  // namespace engine
