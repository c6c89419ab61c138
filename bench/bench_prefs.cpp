// SqlitePreferenceStore against a bare SQLite table of the same settings, in one run.
// Target: SetInt and GetInt within 1.5x of the raw upsert and select.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/runtime.h"
#include "platform/sqlite_preference_store.h"
#include "state/preferences.h"

namespace {

// Uses TT_TEST_TMP as the root when it is set and not empty, otherwise /tmp. mkdtemp() replaces
// the six X characters inside pattern itself, so pattern holds the real name afterwards. If that
// fails, the root is returned, and main() tells the two cases apart by the name prefix.
std::filesystem::path make_temp_dir() {
  const char* base = std::getenv("TT_TEST_TMP");
  std::filesystem::path root = base && *base ? base : "/tmp";
  std::filesystem::create_directories(root);
  std::string pattern = (root / "tt-bench-XXXXXX").string();
  return ::mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : root;
}

// The static local creates the directory on the first call only, so the benchmarks and the
// clean-up in main() all get the same path.
const std::filesystem::path& temp_dir() {
  static const std::filesystem::path dir = make_temp_dir();
  return dir;
}

// The same pragmas and statement shape as the store, without its type column checks.
class RawTable {
 public:
  // The table has to exist before the statements are prepared, because SQLite resolves table names
  // while preparing.
  explicit RawTable(const std::filesystem::path& path) {
    sqlite3_open(path.c_str(), &db_);
    sqlite3_exec(db_,
                 "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                 "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;",
                 nullptr, nullptr, nullptr);
    // Zero turns automatic checkpoints off, so no timed write has to pay for copying the
    // write-ahead log back into the database file.
    sqlite3_wal_autocheckpoint(db_, 0);
    sqlite3_prepare_v3(db_,
                       "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                       -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
    sqlite3_prepare_v3(db_, "SELECT value FROM kv WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &select_, nullptr);
  }
  // Statements are finalized first because sqlite3_close() refuses to close a connection that
  // still has open ones.
  ~RawTable() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(select_);
    sqlite3_close(db_);
  }
  // SQLITE_STATIC makes SQLite use the key's bytes without copying them, which works because the
  // step runs before the caller's string can go away. There is no surrounding transaction, so each
  // call commits on its own. The reset makes the statement ready for the next call.
  void Set(const std::string& key, int value) {
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert_, 2, value);
    sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
  }
  // The column is read before the reset, which would discard the current row. A missing key gives
  // 0.
  int Get(const std::string& key) {
    sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int value = sqlite3_step(select_) == SQLITE_ROW ? sqlite3_column_int(select_, 0) : 0;
    sqlite3_reset(select_);
    return value;
  }

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
};

// Shared by all the store and raw runs. After the first insert, raw writes take the update branch
// of the upsert.
const std::string kKey = "total_coins";

// Each benchmark opens a database file of its own, so rows and log left by one run do not weigh on
// another. The counter gives every write a new value.
void BM_StoreSetInt(benchmark::State& state) {
  engine::SqlitePreferenceStore store(temp_dir() / "store-set.sqlite3");
  int i = 0;
  for (auto _ : state) store.SetInt(kKey, ++i);
}
BENCHMARK(BM_StoreSetInt);

void BM_RawUpsert(benchmark::State& state) {
  RawTable raw(temp_dir() / "raw-set.sqlite3");
  int i = 0;
  for (auto _ : state) raw.Set(kKey, ++i);
}
BENCHMARK(BM_RawUpsert);

void BM_StoreGetInt(benchmark::State& state) {
  engine::SqlitePreferenceStore store(temp_dir() / "store-get.sqlite3");
  // Stores a row before timing starts, so the loop measures finding a value and not a miss.
  // DoNotOptimize keeps the compiler from dropping the unused result.
  store.SetInt(kKey, 10);
  for (auto _ : state) benchmark::DoNotOptimize(store.GetInt(kKey, 0));
}
BENCHMARK(BM_StoreGetInt);

void BM_RawSelect(benchmark::State& state) {
  RawTable raw(temp_dir() / "raw-get.sqlite3");
  raw.Set(kKey, 10);
  for (auto _ : state) benchmark::DoNotOptimize(raw.Get(kKey));
}
BENCHMARK(BM_RawSelect);

// The game's own path: a saved property read and written through the Preferences facade.
void BM_PreferencesSet(benchmark::State& state) {
  // Only the preference store is swapped for the file-backed one; the other services stay those
  // for tests. The swap must come before the services are moved into the runtime.
  engine::Services services = engine::Services::for_tests();
  services.prefs = std::make_unique<engine::SqlitePreferenceStore>(temp_dir() / "prefs-set.sqlite3");
  engine::Runtime runtime(std::move(services));
  int i = 0;
  for (auto _ : state) game::Preferences::total_coins = ++i;
}
BENCHMARK(BM_PreferencesSet);

void BM_PreferencesGet(benchmark::State& state) {
  engine::Services services = engine::Services::for_tests();
  services.prefs = std::make_unique<engine::SqlitePreferenceStore>(temp_dir() / "prefs-get.sqlite3");
  engine::Runtime runtime(std::move(services));
  game::Preferences::total_coins = 10;
  for (auto _ : state) benchmark::DoNotOptimize(game::Preferences::total_coins.get());
}
BENCHMARK(BM_PreferencesGet);

// Prints the usual table, then each store operation as a multiple of its raw twin.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Google Benchmark may report in several batches, so times are gathered by name until
  // PrintRatios() needs both halves of a pair. A repeated name keeps its last time. The benchmarks
  // here share the default time unit, which is why the times can be divided directly.
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
  }
  void PrintRatios() const {
    PrintRatio("SetInt vs raw upsert", "BM_StoreSetInt", "BM_RawUpsert");
    PrintRatio("GetInt vs raw select", "BM_StoreGetInt", "BM_RawSelect");
    PrintRatio("Preferences set vs raw upsert", "BM_PreferencesSet", "BM_RawUpsert");
    PrintRatio("Preferences get vs raw select", "BM_PreferencesGet", "BM_RawSelect");
  }

 private:
  void PrintRatio(const char* label, const std::string& store, const std::string& raw) const {
    const auto s = times_.find(store);
    const auto r = times_.find(raw);
    // Either half can be absent, for instance when a filter leaves it out; the line is then
    // skipped. The last test also prevents a division by zero.
    if (s == times_.end() || r == times_.end() || r->second <= 0) return;
    const double ratio = s->second / r->second;
    // The verdict uses the unrounded ratio: 1.504 prints as 1.50x but is reported as over target.
    std::printf("%s: %.2fx (target within 1.5x) %s\n", label, ratio, ratio <= 1.5 ? "OK" : "OVER TARGET");
  }
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  std::error_code ec;
  // Deletes only a directory with the mkdtemp() prefix. When creating one failed, temp_dir() is
  // the root itself, such as /tmp, and it is left alone. The error_code overload keeps a failed
  // removal from throwing.
  if (temp_dir().filename().string().rfind("tt-bench-", 0) == 0) std::filesystem::remove_all(temp_dir(), ec);
  benchmark::Shutdown();
  return 0;
}
