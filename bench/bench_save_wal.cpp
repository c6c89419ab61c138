// The save's write-ahead log during the compressed-time campaign: the bot plays every level of
// a world, thousands of times faster than a player, on a real SQLite save, while a watcher
// thread samples the size of the -wal file every millisecond. The writes come as fast as the
// store can take them, so the background checkpoints alone never find a quiet moment to
// restart the log. Target: the largest WAL seen stays under 1 MB.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "sim/campaign.h"

namespace {

namespace fs = std::filesystem;

fs::path make_temp_dir() {
  const char* base = std::getenv("TT_TEST_TMP");
  fs::path root = base && *base ? base : "/tmp";
  fs::create_directories(root);
  std::string pattern = (root / "tt-wal-XXXXXX").string();
  return ::mkdtemp(pattern.data()) ? fs::path(pattern) : root;
}

// Samples the size of `file` until stopped; remembers the largest.
class SizeWatcher {
 public:
  explicit SizeWatcher(fs::path file) : file_(std::move(file)), thread_([this] { watch(); }) {}
  ~SizeWatcher() { stop(); }
  void stop() {
    running_ = false;
    if (thread_.joinable()) thread_.join();
  }
  std::uintmax_t largest() const { return largest_; }

 private:
  void watch() {
    while (running_) {
      std::error_code ec;
      const std::uintmax_t size = fs::file_size(file_, ec);
      if (!ec) largest_ = std::max<std::uintmax_t>(largest_, size);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  fs::path file_;
  std::atomic<bool> running_{true};
  std::atomic<std::uintmax_t> largest_{0};
  std::thread thread_;
};

void BM_CampaignOnSqliteSave(benchmark::State& state) {
  const int world = static_cast<int>(state.range(0));
  const fs::path dir = make_temp_dir();
  double largest_kib = 0, game_seconds = 0, wall_seconds = 0;
  for (auto _ : state) {
    const fs::path save = dir / ("campaign-w" + std::to_string(world) + ".sqlite3");
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(save.string() + suffix, ec);
    SizeWatcher watcher(save.string() + "-wal");
    const auto start = std::chrono::steady_clock::now();
    game::sim::CampaignOptions options;
    options.world = world;
    options.seed = 7;
    options.save = save.string();
    const game::sim::CampaignOutcome outcome = game::sim::run_campaign(options, {});
    wall_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    watcher.stop();
    if (!outcome.error.empty()) {
      state.SkipWithError(outcome.error.c_str());
      break;
    }
    game_seconds = outcome.game_seconds;
    largest_kib = static_cast<double>(watcher.largest()) / 1024.0;
  }
  state.counters["largest_wal_kib"] = largest_kib;
  state.counters["game_s_per_wall_s"] = wall_seconds > 0 ? game_seconds / wall_seconds : 0;
  std::printf("world %d campaign on a SQLite save: largest WAL %.0f KiB (target under 1024 KiB) %s\n", world,
              largest_kib, largest_kib < 1024 ? "OK" : "OVER TARGET");
  std::error_code ec;
  if (dir.filename().string().rfind("tt-wal-", 0) == 0) fs::remove_all(dir, ec);
}
BENCHMARK(BM_CampaignOnSqliteSave)->Arg(1)->Arg(2)->Arg(3)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
