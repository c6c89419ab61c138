/*
 * Exercises SqlitePreferenceStore against real files: values that survive reopening, damaged or
 * foreign files, locks, missing permissions, a full disk and a killed writer. A typical test
 * prepares a save, with raw SQLite calls or an earlier store, opens a store on it and checks
 * open_state(), the values read and the reason given. Closing a store before the file is examined
 * or reopened matters, which is why many stores live in inner blocks. Standard error is captured
 * before the store is built, since messages can be issued while it opens. Cases that need another
 * user or a crash run the store in a forked child that reports through a pipe.
 */
#include "platform/sqlite_preference_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <vector>

#include "platform/log.h"
#include "platform/sqlite_temp_dir.h"

namespace {

using engine::SqlitePreferenceStore;
using OpenState = SqlitePreferenceStore::OpenState;

// Gives an empty string for a file that does not exist. The tests rely on this when they compare
// WAL files that a case may not have.
std::string read_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Returns the first row of SQLite's own check, which is "ok" for a sound file. If the file cannot
// be opened or queried the result stays "no answer", so a comparison with "ok" fails. Opening
// read-only keeps a missing file from being created.
std::string integrity_of(const std::filesystem::path& path) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  std::string result = "no answer";
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW) {
    result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return result;
}

// Joins the table names in sorted order with commas. If the query cannot be prepared, stepping the
// null statement does not return a row and the result is empty.
std::string table_names(const std::filesystem::path& path) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  std::string names;
  sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1, &stmt, nullptr);
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    names += (names.empty() ? "" : ",") + std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return names;
}

class SqliteStoreTest : public ::testing::Test {
 protected:
  tt_test::TempDir dir;
  // Built from dir, so it must be declared after it. Nothing here creates the save folder; a store
  // opened on this path has to do that itself.
  std::filesystem::path file = dir / "save" / "prefs.sqlite3";
};

TEST_F(SqliteStoreTest, FreshStoreReadsDefaultsAndValuesSurviveReopening) {
  {
    SqlitePreferenceStore store(file);
    EXPECT_EQ(store.open_state(), OpenState::kFile);
    EXPECT_EQ(store.GetInt("total_coins", 10), 10);
    EXPECT_FLOAT_EQ(store.GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(store.GetString("user_email_id", "none"), "none");
    EXPECT_FALSE(store.HasKey("total_coins"));

    // The smallest int is written as a subtraction because 2147483648 does not fit an int, so
    // negating that literal would give a wider type.
    store.SetInt("total_coins", -2147483647 - 1);
    store.SetFloat("volume", 0.1f);
    // The length 6 is given because the text holds a zero byte: a, the zero, b, a space and the
    // two bytes of one UTF-8 letter. Without it the string would stop after the a.
    store.SetString("user_email_id", std::string("a\0b \xc3\xa9", 6));
    store.SetInt("total_coins", 2147483647);  // overwrite, not a second row
  }
  SqlitePreferenceStore store(file);
  EXPECT_EQ(store.open_state(), OpenState::kFile);
  EXPECT_EQ(store.GetInt("total_coins", 10), 2147483647);
  // Compared exactly, unlike the default above: the stored float must come back with no rounding.
  EXPECT_EQ(store.GetFloat("volume", 0.5f), 0.1f);
  EXPECT_EQ(store.GetString("user_email_id"), std::string("a\0b \xc3\xa9", 6));
  EXPECT_EQ(integrity_of(file), "ok");
}

TEST_F(SqliteStoreTest, ValueOfAnotherTypeReadsTheDefault) {
  SqlitePreferenceStore store(file);
  store.SetInt("music", 1);
  EXPECT_FLOAT_EQ(store.GetFloat("music", 2.5f), 2.5f);
  EXPECT_EQ(store.GetString("music", "on"), "on");
  EXPECT_TRUE(store.HasKey("music"));

  store.SetString("music", "1");
  // No conversion takes place between types, even where the text "1" or the float 1.0 could be
  // read as a number. The caller gets its default, although HasKey finds the key.
  EXPECT_EQ(store.GetInt("music", 7), 7);
  store.SetFloat("music", 1.0f);
  EXPECT_EQ(store.GetInt("music", 7), 7);
  EXPECT_EQ(store.GetString("music", "on"), "on");
}

TEST_F(SqliteStoreTest, DeleteKeyAndDeleteAll) {
  SqlitePreferenceStore store(file);
  store.SetInt("Level_Locking", 5);
  store.SetInt("T2Level_Locking", 3);
  store.SetString("Claimed_Lucky Chef", "True");

  // The deleted key is also the tail of T2Level_Locking, which must stay: deletion goes by the
  // whole key.
  store.DeleteKey("Level_Locking");
  EXPECT_FALSE(store.HasKey("Level_Locking"));
  EXPECT_EQ(store.GetInt("Level_Locking", 1), 1);
  EXPECT_EQ(store.GetInt("T2Level_Locking", 1), 3);

  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("T2Level_Locking"));
  EXPECT_FALSE(store.HasKey("Claimed_Lucky Chef"));
  store.SetInt("after_reset", 1);
  EXPECT_EQ(store.GetInt("after_reset"), 1);
}

TEST_F(SqliteStoreTest, KeysAreDataNotSql) {
  // Covers quotes, statement separators, the LIKE wildcards and the empty key. Values are the
  // index plus 100, so the last key holds 107 and no stored value equals the default of -1.
  const std::vector<std::string> keys = {"a'; DROP TABLE prefs; --", "\"quoted\"", "semi;colon", "%", "_", "",
                                         "Level_Rating1", "Level_Rating1' OR '1'='1"};
  {
    SqlitePreferenceStore store(file);
    for (std::size_t i = 0; i < keys.size(); ++i) store.SetInt(keys[i], static_cast<int>(i) + 100);
  }
  SqlitePreferenceStore store(file);
  for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(store.GetInt(keys[i], -1), static_cast<int>(i) + 100) << keys[i];
  // As a LIKE pattern "%" would match all the keys and remove "_" too.
  store.DeleteKey("%");
  EXPECT_TRUE(store.HasKey("_"));
  EXPECT_FALSE(store.HasKey("Level_Rating"));
}

// A file the store cannot use is kept aside under a dated name and a fresh store takes over.
TEST_F(SqliteStoreTest, DamagedOrForeignFileIsMovedAsideAndAFreshStoreWorks) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
  };
  const std::vector<Case> cases = {
      {"garbage bytes", [](const auto& p) { write_bytes(p, std::string(5000, '\x5a') + "not a database"); }},
      {"foreign schema",
       [](const auto& p) {
         sqlite3* db = nullptr;
         sqlite3_open(p.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE scores(name TEXT, points INT); INSERT INTO scores VALUES('x', 1);", nullptr,
                      nullptr, nullptr);
         sqlite3_close(db);
       }},
      {"foreign database with a WAL left by a crash",
       [](const auto& p) {
         // Snapshot of a live WAL database: its -wal holds rows the main file does not.
         const auto live = p.parent_path() / "live.db";
         sqlite3* db = nullptr;
         sqlite3_open(live.c_str(), &db);
         sqlite3_exec(db, "PRAGMA journal_mode=WAL; CREATE TABLE scores(name TEXT);", nullptr, nullptr, nullptr);
         // Automatic checkpoints would copy the log into the main file; turning them off leaves
         // the inserted row in the -wal file.
         sqlite3_wal_autocheckpoint(db, 0);
         sqlite3_exec(db, "INSERT INTO scores VALUES('left in the wal');", nullptr, nullptr, nullptr);
         // Both copies are taken before the close, because closing the last connection checkpoints
         // the log and deletes it.
         std::filesystem::copy_file(live, p);
         std::filesystem::copy_file(live.string() + "-wal", p.string() + "-wal");
         sqlite3_close(db);
       }},
      {"damaged pages",
       [](const auto& p) {
         {
           SqlitePreferenceStore store(p);
           // 400 values of 200 bytes make 80,000 bytes, so the table reaches far beyond the first
           // 4096 bytes.
           for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), std::string(200, 'v'));
         }
         std::string bytes = read_bytes(p);
         // Starts at byte 4096, so the file header and the start of the schema stay intact and the
         // damage has to be found in later pages.
         for (std::size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = '\x7f';
         write_bytes(p, bytes);
       }},
  };
  const std::regex dated(R"(prefs\.sqlite3\.damaged-\d{8}-\d{6})");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::create_directories(file.parent_path());
    c.make(file);
    // Both snapshots are taken before the store opens, so the later comparison shows whether
    // moving the file aside altered a byte. With no WAL present the second one is empty.
    const std::string original = read_bytes(file);
    const std::string original_wal = read_bytes(file.string() + "-wal");
    engine::clear_recent_log_lines();
    testing::internal::CaptureStderr();
    std::filesystem::path moved;
    {
      SqlitePreferenceStore store(file);
      // Fetched right after construction, so the move has to be announced by the constructor and
      // not at the first read or write.
      const std::string err = testing::internal::GetCapturedStderr();
      EXPECT_EQ(store.open_state(), OpenState::kFreshAfterDamage);
      moved = store.moved_aside_to();
      EXPECT_TRUE(std::regex_match(moved.filename().string(), dated)) << moved;
      EXPECT_NE(err.find(file.string()), std::string::npos) << err;
      EXPECT_NE(err.find(moved.string()), std::string::npos) << err;
      bool logged = false;
      for (const auto& line : engine::recent_log_lines()) {
        // The old and the new path must stand in the same line, so that one message tells the
        // person where the file went.
        logged |= line.find(moved.string()) != std::string::npos && line.find(file.string()) != std::string::npos;
      }
      EXPECT_TRUE(logged);

      EXPECT_EQ(store.GetInt("key1", -1), -1);
      store.SetInt("total_coins", 42);
    }
    // Compares inside EXPECT_TRUE so that a failure does not print thousands of raw bytes.
    EXPECT_TRUE(read_bytes(moved) == original) << "the file kept aside was changed";
    EXPECT_TRUE(read_bytes(moved.string() + "-wal") == original_wal) << "its WAL was not kept with it";
    EXPECT_EQ(integrity_of(file), "ok");
    EXPECT_EQ(table_names(file), "prefs");
    SqlitePreferenceStore reopened(file);
    EXPECT_EQ(reopened.open_state(), OpenState::kFile);
    EXPECT_EQ(reopened.GetInt("total_coins"), 42);
    // Also clears the files kept aside and the live.db copies. The dated names resolve to one
    // second, and copy_file fails if its target already exists, so leftovers would disturb the
    // next case.
    std::filesystem::remove_all(file.parent_path());
  }
}

TEST(SqliteStoreDefaultPathTest, FollowsXdgDataHomeAndIgnoresRelativeValues) {
  const char* saved_xdg = std::getenv("XDG_DATA_HOME");
  // Copied into a string because the setenv calls below may invalidate the pointer from getenv.
  // The pointer itself is used afterwards only to tell whether the variable was set.
  const std::string restore = saved_xdg ? saved_xdg : "";
  ::setenv("XDG_DATA_HOME", "/srv/data", 1);
  EXPECT_EQ(SqlitePreferenceStore::DefaultPath(), "/srv/data/threetables/prefs.sqlite3");
  ::setenv("XDG_DATA_HOME", "relative/dir", 1);
  // A relative value is treated as if it were not set, which leads to the folder under HOME. The
  // test needs HOME to be set.
  EXPECT_EQ(SqlitePreferenceStore::DefaultPath(),
            std::filesystem::path(std::getenv("HOME")) / ".local/share/threetables/prefs.sqlite3");
  if (saved_xdg) ::setenv("XDG_DATA_HOME", restore.c_str(), 1); else ::unsetenv("XDG_DATA_HOME");
}

TEST_F(SqliteStoreTest, UnusableLocationFallsBackToMemory) {
  // A plain file stands where the folder should be. This stops root as well, whereas a folder
  // without write permission would not.
  write_bytes(dir / "not_a_dir", "x");
  testing::internal::CaptureStderr();
  SqlitePreferenceStore store(dir / "not_a_dir" / "prefs.sqlite3");
  EXPECT_NE(testing::internal::GetCapturedStderr().find("memory"), std::string::npos);
  EXPECT_EQ(store.open_state(), OpenState::kMemoryFallback);
  store.SetInt("total_gems", 12);
  EXPECT_EQ(store.GetInt("total_gems", 10), 12);
}

// The child writes as fast as it can and reports each write that returned; it is killed
// mid-burst. Every reported value must be in the file, and the file must be sound.
TEST_F(SqliteStoreTest, SurvivesSigkillDuringABurstOfWrites) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(fds[0]);
    // The short checkpoint interval gives the kill a chance to land during a checkpoint as well as
    // during a write.
    SqlitePreferenceStore store(file, std::chrono::milliseconds(20));
    for (int i = 0; i < 1000000; ++i) {
      store.SetInt("k" + std::to_string(i), i);
      store.SetString("s" + std::to_string(i % 50), std::string(static_cast<std::size_t>(i % 300), 'x'));
      // Sent after both Set calls have returned, so a number in the pipe acknowledges its writes.
      // An int is far below the size up to which pipe writes are atomic, so the parent does not
      // see half a number.
      if (::write(fds[1], &i, sizeof i) != sizeof i) break;
    }
    ::_exit(0);
  }
  ::close(fds[1]);
  // Holds the highest number acknowledged. The first loop waits for 1500 before the kill; the
  // second drains numbers the child had already sent, because those count as well. It ends at end
  // of file, which needs the parent's own write end to be closed first.
  int last = -1;
  int value = 0;
  while (last < 1500 && ::read(fds[0], &value, sizeof value) == sizeof value) last = value;
  ::kill(child, SIGKILL);
  while (::read(fds[0], &value, sizeof value) == sizeof value) last = value;
  ::close(fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  // Confirms that the child was killed while still at work and did not finish or fail by itself.
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_GE(last, 1500);

  EXPECT_EQ(integrity_of(file), "ok");
  SqlitePreferenceStore store(file);
  EXPECT_EQ(store.open_state(), OpenState::kFile);
  int missing = 0;
  // A lost key reads as -1, which differs from each i, and each mismatch adds one to the count.
  for (int i = 0; i <= last; ++i) missing += store.GetInt("k" + std::to_string(i), -1) != i;
  EXPECT_EQ(missing, 0) << "of " << last + 1 << " acknowledged writes";
}

// Writes without a pause (the simulator's pace) leave the background checkpoints no quiet
// moment in which the log could restart; its size must stay bounded all the same.
TEST_F(SqliteStoreTest, TheWriteAheadLogStaysSmallUnderWritesThatNeverPause) {
  // An hour between timed checkpoints: only checkpoints by size can keep it small.
  SqlitePreferenceStore store(file, std::chrono::hours(1));
  const std::string wal = file.string() + "-wal";
  std::uintmax_t largest = 0;
  for (int i = 0; i < 20000; ++i) {
    // The same 41 keys are rewritten over and over, so the data stays small while the log takes
    // 40,000 writes.
    store.SetInt("coins", i);
    store.SetString("note" + std::to_string(i % 40), std::string(static_cast<std::size_t>(i % 200), 'x'));
    std::error_code ec;
    // Samples the size at every hundredth step. If the log cannot be measured, file_size returns
    // the largest possible value, so a missing log fails the limit and does not pass as size zero.
    if (i % 100 == 0) largest = std::max(largest, std::filesystem::file_size(wal, ec));
  }
  EXPECT_LT(largest, 1024u * 1024u) << "the WAL outgrew a megabyte";
  EXPECT_EQ(store.GetInt("coins"), 19999);
}

// Another program's connection that holds the write lock until it is destroyed.
class WriteTransaction {
 public:
  explicit WriteTransaction(const std::filesystem::path& path) {
    sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    // BEGIN IMMEDIATE takes the write lock at once, without changing anything. held_ records
    // whether that worked, so a test can stop early if the lock it depends on is not there.
    held_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~WriteTransaction() {
    // Ends the transaction without a change to the file, then the close gives up the connection.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
  }
  bool held() const { return held_; }

 private:
  sqlite3* db_ = nullptr;
  bool held_ = false;
};

// Counts occurrences, so two in one line count as two. The whole text is printed on a mismatch.
void count_lines(const std::string& text, const std::string& needle, int expected) {
  int found = 0;
  for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++found;
  EXPECT_EQ(found, expected) << text;
}

// A save that cannot take writes keeps the run coherent: the saved progress is read, what the
// run writes is read back, the reason is given once, and the file is left as it was.
TEST_F(SqliteStoreTest, ASaveHeldByAnotherWriterIsReadButNotWrittenAndSaysSo) {
  { SqlitePreferenceStore(file).SetInt("total_coins", 40); }
  WriteTransaction other(file);
  ASSERT_TRUE(other.held());
  testing::internal::CaptureStderr();
  {
    // The store lives in its own block so that anything it prints while closing is still captured
    // and counted below.
    SqlitePreferenceStore store(file);
    EXPECT_EQ(store.open_state(), OpenState::kReadOnlyCopy);
    EXPECT_EQ(store.GetInt("total_coins", 10), 40);
    store.SetInt("total_coins", 55);
    store.SetString("user_email_id", "a@b.example");
    EXPECT_EQ(store.GetInt("total_coins", 10), 55);
    EXPECT_EQ(store.GetString("user_email_id"), "a@b.example");
    EXPECT_EQ(store.saving_problem(), "saved game " + file.string() + " cannot be written (another program is writing to it)");
  }
  count_lines(testing::internal::GetCapturedStderr(), "progress of this run is not being saved", 1);
}

TEST_F(SqliteStoreTest, AWriteLostDuringPlayIsKeptInMemoryAndAnnouncedOnce) {
  SqlitePreferenceStore store(file);
  store.SetInt("total_coins", 40);
  ASSERT_TRUE(store.saving_problem().empty());
  testing::internal::CaptureStderr();
  {
    WriteTransaction other(file);
    ASSERT_TRUE(other.held());
    store.SetInt("total_coins", 70);
    store.SetInt("Level_Locking", 3);
  }
  // The lock is gone by now, yet both values still come from memory: 70 and 3 were set while the
  // other writer held the file.
  EXPECT_EQ(store.GetInt("total_coins", 10), 70);
  EXPECT_EQ(store.GetInt("Level_Locking", 1), 3);
  EXPECT_NE(store.saving_problem().find(file.string() + " cannot be written (another program is writing to it)"),
            std::string::npos)
      << store.saving_problem();
  count_lines(testing::internal::GetCapturedStderr(), "not being saved", 1);
  EXPECT_EQ(SqlitePreferenceStore(file).GetInt("total_coins", 10), 40);  // the file kept its last good value
}

// Runs `body` in a child process as an unprivileged user (root reads and writes through
// file modes) after handing `paths` to that user; returns what the body reported.
std::string as_unprivileged_user(const std::vector<std::filesystem::path>& paths, const std::function<std::string()>& body) {
  const bool root = ::geteuid() == 0;
  if (root) {
    for (const auto& path : paths)
      if (::chown(path.c_str(), 65534, 65534) != 0) return "cannot hand over " + path.string();
  }
  int fds[2];
  if (::pipe(fds) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    // The group has to change first: after setuid the process no longer has the right to change
    // it.
    if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
    ::dup2(::open("/dev/null", O_WRONLY), 2);
    const std::string report = body();
    if (::write(fds[1], report.data(), report.size()) < 0) ::_exit(4);
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string report;
  char buffer[512];
  ssize_t got = 0;
  while ((got = ::read(fds[0], buffer, sizeof buffer)) > 0) report.append(buffer, static_cast<std::size_t>(got));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  // Makes the report non-empty when the child fails without a word. The number is the raw wait
  // status, so on Linux an exit code of 3 appears as 768.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) report += "child status " + std::to_string(status);
  return report;
}

// Root writes through file modes, so the read-only case runs as an unprivileged user.
TEST_F(SqliteStoreTest, AReadOnlySaveIsReadButNotWrittenAndSaysSo) {
  { SqlitePreferenceStore(file).SetInt("total_coins", 40); }
  ::chmod(file.c_str(), 0444);
  // The folders are handed over along with the file, so that the file's mode 0444 is the one
  // obstacle to writing.
  const std::string report = as_unprivileged_user({dir.path(), file.parent_path(), file}, [&] {
    std::string problems;
    SqlitePreferenceStore store(file);
    store.SetInt("total_coins", 55);
    if (store.GetInt("total_coins", 10) != 55) problems += "a write was not read back; ";
    if (store.saving_problem().find(file.string() + " cannot be written (it is read-only)") == std::string::npos)
      problems += "problem: " + store.saving_problem();
    return problems;
  });
  EXPECT_EQ(report, "");
  ::chmod(file.c_str(), 0644);
  EXPECT_EQ(SqlitePreferenceStore(file).GetInt("total_coins", 10), 40);
}

// A save the person may not read (its mode 0000) is left as it is, and the reason says so.
TEST_F(SqliteStoreTest, ASaveThatCannotBeReadSaysWhyAndIsLeftAlone) {
  { SqlitePreferenceStore(file).SetInt("total_coins", 40); }
  // Read before the mode becomes 0000, after which a test run without root could not read the
  // file.
  const std::string original = read_bytes(file);
  ::chmod(file.c_str(), 0000);
  const std::string report = as_unprivileged_user({dir.path(), file.parent_path(), file}, [&] {
    SqlitePreferenceStore store(file);
    store.SetInt("total_coins", 55);
    const std::string expected =
        "saved game " + file.string() + " cannot be used (it cannot be read: Permission denied, its permissions are 0000)";
    return store.saving_problem() == expected ? std::string() : "problem: " + store.saving_problem();
  });
  EXPECT_EQ(report, "");
  ::chmod(file.c_str(), 0600);
  EXPECT_TRUE(read_bytes(file) == original);
}

// The disk fills up between two runs: the progress saved before is read and played on, the
// run says once that nothing is saved, and the file keeps what it had.
TEST_F(SqliteStoreTest, ASaveOnAFullDiskIsReadAndPlayedOnWithoutSaving) {
  const auto small = dir / "small";
  std::filesystem::create_directories(small);
  // A private 256 KB file system can be filled without touching the real disk. The checks after
  // the mount are EXPECTs, which do not leave the test, so a failed one still reaches the unmount
  // at the end.
  if (::geteuid() != 0 || ::mount("tmpfs", small.c_str(), "tmpfs", 0, "size=256k") != 0)
    GTEST_SKIP() << "a small file system to fill needs root and mount (" << std::strerror(errno) << ")";
  const auto save = small / "prefs.sqlite3";
  {
    SqlitePreferenceStore store(save);
    store.SetInt("total_coins", 40);
    store.SetInt("Level_Locking", 2);
  }
  {
    std::ofstream filler(small / "filler", std::ios::binary);
    const std::string block(4096, 'f');
    // Flushes after each block so that a full disk shows up at once; the stream then turns false
    // and the loop ends.
    while (filler.write(block.data(), block.size()) && filler.flush()) {
    }
  }
  testing::internal::CaptureStderr();
  {
    SqlitePreferenceStore store(save);
    EXPECT_EQ(store.open_state(), OpenState::kReadOnlyCopy);
    EXPECT_EQ(store.GetInt("total_coins", 10), 40);
    EXPECT_EQ(store.GetInt("Level_Locking", 1), 2);
    EXPECT_EQ(store.saving_problem(), "saved game " + save.string() + " cannot be written (the disk is full)");
    store.SetInt("total_coins", 70);
    EXPECT_EQ(store.GetInt("total_coins", 10), 70);
  }
  count_lines(testing::internal::GetCapturedStderr(), "progress of this run is not being saved", 1);
  // Frees the space again, so the last check opens the save under normal conditions and shows that
  // 70 was not written.
  std::filesystem::remove(small / "filler");
  EXPECT_EQ(SqlitePreferenceStore(save).GetInt("total_coins", 10), 40);
  ::umount2(small.c_str(), MNT_DETACH);
}

// The default VFS with a write-ahead log that cannot be opened: an I/O error as the save opens.
class LogThatCannotBeOpened {
 public:
  LogThatCannotBeOpened() {
    real_ = sqlite3_vfs_find(nullptr);
    // Starts as a copy of the default VFS, so the other file operations behave as usual and just
    // xOpen is replaced.
    vfs_ = *real_;
    vfs_.zName = "log-that-cannot-be-opened";
    // The replacement must be a plain function pointer and so cannot capture anything; the real
    // VFS travels in pAppData.
    vfs_.pAppData = real_;
    vfs_.xOpen = [](sqlite3_vfs* self, const char* name, sqlite3_file* file, int flags, int* out) {
      if (flags & SQLITE_OPEN_WAL) return SQLITE_IOERR;
      auto* real = static_cast<sqlite3_vfs*>(self->pAppData);
      // Passes the real VFS and not self, because the pAppData of self no longer holds what the
      // real xOpen was registered with.
      return real->xOpen(real, name, file, flags, out);
    };
    // The 1 makes it the default, so a connection opened without naming a VFS goes through it.
    // SQLite keeps the pointer, so this object must stay in place until it is unregistered.
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~LogThatCannotBeOpened() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
  }

 private:
  sqlite3_vfs* real_;
  sqlite3_vfs vfs_{};
};

TEST_F(SqliteStoreTest, AnIoErrorAtOpenReadsTheSaveAndPlaysOnWithoutSaving) {
  { SqlitePreferenceStore(file).SetInt("Level_Locking", 2); }
  testing::internal::CaptureStderr();
  {
    LogThatCannotBeOpened fault;
    // Declared after fault and so destroyed before it: the store closes while the VFS it was
    // opened with is still registered.
    SqlitePreferenceStore store(file);
    EXPECT_EQ(store.open_state(), OpenState::kReadOnlyCopy);
    EXPECT_EQ(store.GetInt("Level_Locking", 1), 2);
    // A prefix test, since the message may carry more detail after the SQLite error text.
    EXPECT_EQ(store.saving_problem().rfind("saved game " + file.string() + " cannot be written (disk I/O error", 0), 0u)
        << store.saving_problem();
  }
  count_lines(testing::internal::GetCapturedStderr(), "progress of this run is not being saved", 1);
  EXPECT_EQ(SqlitePreferenceStore(file).GetInt("Level_Locking", 1), 2);
}

// A save whose last commits sit in its write-ahead log, as a crash leaves it: the file and
// its log are copied while the writer still has them open.
void save_with_log(const std::filesystem::path& save) {
  { SqlitePreferenceStore(save).SetInt("total_coins", 100); }
  const auto live = save.parent_path() / "live.sqlite3";
  std::filesystem::copy_file(save, live);
  sqlite3* db = nullptr;
  sqlite3_open(live.c_str(), &db);
  sqlite3_exec(db, "PRAGMA journal_mode=WAL;", nullptr, nullptr, nullptr);
  // Keeps both updates in the log. The main file still says 100 and the log holds 300 and then
  // 777, so the value a store reads shows how much of the log it could use.
  sqlite3_wal_autocheckpoint(db, 0);
  sqlite3_exec(db, "UPDATE prefs SET value = 300 WHERE key = 'total_coins';", nullptr, nullptr, nullptr);
  sqlite3_exec(db, "UPDATE prefs SET value = 777 WHERE key = 'total_coins';", nullptr, nullptr, nullptr);
  // Copied before the close, which would fold the log into the live file and delete it.
  std::filesystem::copy_file(live, save, std::filesystem::copy_options::overwrite_existing);
  std::filesystem::copy_file(live.string() + "-wal", save.string() + "-wal");
  sqlite3_close(db);
}

// A damaged log or index is kept aside before SQLite reads past it, the terminal and the
// window are told what was lost, and the next start finds nothing more to say.
TEST_F(SqliteStoreTest, ADamagedWriteAheadLogIsKeptAsideAndWhatItLostIsTold) {
  struct Case {
    const char* name;
    const char* damaged;  // the file kept aside
    std::function<void(const std::filesystem::path&)> make;
    int coins;            // what the store reads afterwards
    std::string told;     // a part of the notice
  };
  const std::vector<Case> cases = {
      {"last commit fails its checksum", "-wal",
       [](const auto& save) {
         save_with_log(save);
         std::string log = read_bytes(save.string() + "-wal");
         // The log is a 32-byte header and two frames, each a 24-byte header and a 4096-byte page:
         // 32 + 2 * 4120 = 8272 bytes. The last frame starts at 8272 - 4120 = 4152, the byte named
         // in the notice, and its checksum begins 16 bytes on, at 4168. One flipped bit there
         // spoils the 777 commit and leaves 300 readable.
         log[log.size() - 4096 - 24 + 16] ^= 0x01;  // the last frame's checksum
         write_bytes(save.string() + "-wal", log);
       },
       300, "is damaged: 1 saved change after byte 4152 cannot be read (lost: total_coins was 777, now 300)"},
      {"a log of garbage", "-wal",
       [](const auto& save) {
         save_with_log(save);
         // Nothing in the log can be used, so the store falls back to the 100 in the main file.
         write_bytes(save.string() + "-wal", std::string(9000, '\x3c'));
       },
       100, "is not a log; moved it to "},
      {"an index of garbage", "-shm",
       [](const auto& save) {
         save_with_log(save);
         // The index holds no data of its own and can be rebuilt from the log, so nothing is lost
         // and 777 is read.
         write_bytes(save.string() + "-shm", std::string(32768, '\x3c'));
       },
       777, "is damaged; moved it to "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::create_directories(file.parent_path());
    c.make(file);
    const std::string original = read_bytes(file.string() + c.damaged);
    testing::internal::CaptureStderr();
    std::vector<std::string> notices;
    {
      SqlitePreferenceStore store(file);
      EXPECT_EQ(store.open_state(), OpenState::kFile);
      EXPECT_EQ(store.GetInt("total_coins", 10), c.coins);
      notices = store.notices();
    }
    const std::string err = testing::internal::GetCapturedStderr();
    // Has to stop the test on failure, because the lines below read notices[0].
    ASSERT_EQ(notices.size(), 1u) << err;
    EXPECT_NE(notices[0].find(c.told), std::string::npos) << notices[0];
    EXPECT_NE(err.find(notices[0]), std::string::npos) << err;
    std::smatch kept;
    // Takes the path of the file kept aside out of the notice itself, which proves that the path
    // told to the person leads to the original bytes. The pattern stops at blanks, so the
    // temporary folder's path must not contain any.
    ASSERT_TRUE(std::regex_search(notices[0], kept, std::regex(R"((\S+-(wal|shm)\.damaged-\d{8}-\d{6}))"))) << notices[0];
    EXPECT_TRUE(read_bytes(kept[1].str()) == original) << "the damaged file kept aside is not as it was";
    SqlitePreferenceStore reopened(file);
    EXPECT_EQ(reopened.GetInt("total_coins", 10), c.coins);
    // The streamed front() is evaluated only when the check fails, so it does not touch an empty
    // list.
    EXPECT_TRUE(reopened.notices().empty()) << reopened.notices().front();
    std::filesystem::remove_all(file.parent_path());
  }
}

}  // namespace
