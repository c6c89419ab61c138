// SqlitePreferenceStore against a bare SQLite table of the same settings, in one run.
// Target: SetInt and GetInt within 1.5x of the raw upsert and select. Both sides fold their
// write-ahead log back into the file every kCheckpointInterval from a second connection, and
// every write benchmark runs long enough for several of those checkpoints to fall inside its
// timed region, as they do in play. Under --benchmark_repetitions the ratios come from the
// medians.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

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

constexpr std::chrono::milliseconds kCheckpointInterval{100};
constexpr double kWriteSeconds = 0.5;  // several checkpoint rounds inside each timed region

// The same pragmas, statement shape and checkpointing as the store, without its type checks.
class RawTable {
 public:
  explicit RawTable(const std::filesystem::path& path) : path_(path) {
    sqlite3_open(path.c_str(), &db_);
    sqlite3_exec(db_,
                 "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                 "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;",
                 nullptr, nullptr, nullptr);
    sqlite3_wal_hook(db_, &RawTable::OnCommit, this);
    sqlite3_prepare_v3(db_,
                       "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                       -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
    sqlite3_prepare_v3(db_, "SELECT value FROM kv WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &select_, nullptr);
    checkpointer_ = std::thread([this] { CheckpointLoop(); });
  }
  ~RawTable() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    checkpointer_.join();
    sqlite3_finalize(upsert_);
    sqlite3_finalize(select_);
    sqlite3_close(db_);
  }
  void Set(const std::string& key, int value) {
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert_, 2, value);
    sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
  }
  int Get(const std::string& key) {
    sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int value = sqlite3_step(select_) == SQLITE_ROW ? sqlite3_column_int(select_, 0) : 0;
    sqlite3_reset(select_);
    return value;
  }
  int checkpoints() const { return checkpoints_; }

 private:
  // The store's checkpoints by size: the thread woken early, this connection itself when
  // the log has grown past its limit.
  static int OnCommit(void* self, sqlite3* db, const char* name, int pages) {
    auto* table = static_cast<RawTable*>(self);
    if (pages >= engine::SqlitePreferenceStore::kCheckpointHerePages) {
      sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    } else if (pages >= engine::SqlitePreferenceStore::kWakeCheckpointerPages) {
      {
        std::lock_guard lock(table->mutex_);
        if (table->asked_) return SQLITE_OK;
        table->asked_ = true;
      }
      table->wake_.notify_all();
    }
    return SQLITE_OK;
  }
  void CheckpointLoop() {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    for (bool stop = false; !stop;) {
      {
        std::unique_lock lock(mutex_);
        wake_.wait_for(lock, kCheckpointInterval, [this] { return stopping_ || asked_; });
        stop = stopping_;
        asked_ = false;
      }
      if (sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) == SQLITE_OK) ++checkpoints_;
    }
    sqlite3_close(db);
  }

  std::filesystem::path path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  std::thread checkpointer_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  bool asked_ = false;
  std::atomic<int> checkpoints_{0};
};

// The write-ahead log's size at the end: it stays small only if checkpoints kept up.
double wal_kib(const std::filesystem::path& db) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(db.string() + "-wal", ec);
  return ec ? 0.0 : static_cast<double>(size) / 1024.0;
}

// Shared by all the store and raw runs. After the first insert, raw writes take the update branch
// of the upsert.
const std::string kKey = "total_coins";

void BM_StoreSetInt(benchmark::State& state) {
  const auto path = temp_dir() / "store-set.sqlite3";
  engine::SqlitePreferenceStore store(path, kCheckpointInterval);
  int i = 0;
  for (auto _ : state) store.SetInt(kKey, ++i);
  state.counters["wal_kib"] = wal_kib(path);
}
BENCHMARK(BM_StoreSetInt)->MinTime(kWriteSeconds);

void BM_RawUpsert(benchmark::State& state) {
  const auto path = temp_dir() / "raw-set.sqlite3";
  RawTable raw(path);
  int i = 0;
  for (auto _ : state) raw.Set(kKey, ++i);
  state.counters["checkpoints"] = raw.checkpoints();
  state.counters["wal_kib"] = wal_kib(path);
}
BENCHMARK(BM_RawUpsert)->MinTime(kWriteSeconds);

void BM_StoreGetInt(benchmark::State& state) {
  engine::SqlitePreferenceStore store(temp_dir() / "store-get.sqlite3", kCheckpointInterval);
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
  const auto path = temp_dir() / "prefs-set.sqlite3";
  engine::Services services = engine::Services::for_tests();
  services.prefs = std::make_unique<engine::SqlitePreferenceStore>(path, kCheckpointInterval);
  engine::Runtime runtime(std::move(services));
  int i = 0;
  for (auto _ : state) game::Preferences::total_coins = ++i;
  state.counters["wal_kib"] = wal_kib(path);
}
BENCHMARK(BM_PreferencesSet)->MinTime(kWriteSeconds);

void BM_PreferencesGet(benchmark::State& state) {
  engine::Services services = engine::Services::for_tests();
  services.prefs = std::make_unique<engine::SqlitePreferenceStore>(temp_dir() / "prefs-get.sqlite3", kCheckpointInterval);
  engine::Runtime runtime(std::move(services));
  game::Preferences::total_coins = 10;
  for (auto _ : state) benchmark::DoNotOptimize(game::Preferences::total_coins.get());
}
BENCHMARK(BM_PreferencesGet);

// Prints the usual table, then each store operation as a multiple of its raw twin: from the
// medians when the benchmarks were repeated, else from the one run of each.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const std::string& name = run.run_name.function_name;
      const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      if (run.run_type == Run::RT_Iteration) singles_[name] = seconds;
      else if (run.aggregate_name == "median") medians_[name] = seconds;
    }
  }
  void PrintRatios() const {
    PrintRatio("SetInt vs raw upsert", "BM_StoreSetInt", "BM_RawUpsert");
    PrintRatio("GetInt vs raw select", "BM_StoreGetInt", "BM_RawSelect");
    PrintRatio("Preferences set vs raw upsert", "BM_PreferencesSet", "BM_RawUpsert");
    PrintRatio("Preferences get vs raw select", "BM_PreferencesGet", "BM_RawSelect");
  }

 private:
  void PrintRatio(const char* label, const std::string& store, const std::string& raw) const {
    const auto& times = medians_.count(store) && medians_.count(raw) ? medians_ : singles_;
    const auto s = times.find(store);
    const auto r = times.find(raw);
    if (s == times.end() || r == times.end() || r->second <= 0) return;
    const double ratio = s->second / r->second;
    std::printf("%s: %.2fx (target within 1.5x) %s\n", label, ratio, ratio <= 1.5 ? "OK" : "OVER TARGET");
  }
  std::map<std::string, double> singles_, medians_;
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
