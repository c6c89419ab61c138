// Cold start of the game in a window to its first presented frame, against a trivial SDL
// window opened and presented once, side by side in one run on the same display (an Xvfb
// display of its own when none is set). Every start is a fresh process; the time runs from
// starting it to its word that the first frame is on the screen. Target: the game within
// 1.5x the trivial window (the medians under --benchmark_repetitions), for the game as a
// player starts it (its start scene); a start straight into a level is shown too. With
// TT_BASELINE_GAME naming another build of the game (one that knows --report-first-frame),
// that build is started too, in the same run.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "own_display.h"
#include "piped_child.h"

namespace {

constexpr const char* kTrivialMode = "--trivial-window";
constexpr const char* kPresented = "first frame presented";

// The trivial window: SDL's video, a window, the renderer SDL picks, one cleared frame.
int trivial_window() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("trivial", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) return 1;
  SDL_SetRenderDrawColor(renderer, 40, 40, 40, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  std::printf("%s\n", kPresented);
  std::fflush(stdout);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

// A folder for the game's saved state, settings and log, so no run meets another's.
const std::filesystem::path& scratch() {
  static const std::filesystem::path dir = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "tt-start-XXXXXX").string();
    return std::filesystem::path(::mkdtemp(pattern.data()) ? pattern : "/tmp");
  }();
  return dir;
}

// Seconds from starting `args` to its "first frame presented" line; negative if none came.
double seconds_to_first_frame(const std::vector<std::string>& args) {
  const auto start = std::chrono::steady_clock::now();
  PipedChild child(args);
  std::string line;
  child.read_line(line);
  const auto presented = std::chrono::steady_clock::now();
  if (!child.started() || line != kPresented) return -1;
  return std::chrono::duration<double>(presented - start).count();
}

void run_starts(benchmark::State& state, const std::vector<std::string>& args) {
  for (auto _ : state) {
    const double seconds = seconds_to_first_frame(args);
    if (seconds < 0) {
      state.SkipWithError(("no first frame from " + args.front()).c_str());
      return;
    }
    state.SetIterationTime(seconds);
  }
}

std::string self_path;

void BM_TrivialWindowStart(benchmark::State& state) { run_starts(state, {self_path, kTrivialMode}); }
BENCHMARK(BM_TrivialWindowStart)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);

// `where` are the flags that choose the first scene: none for the game as a player starts it.
void start_game(benchmark::State& state, const std::string& binary, const std::vector<std::string>& where = {}) {
  setenv("XDG_DATA_HOME", (scratch() / "data").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (scratch() / "config").c_str(), 1);
  setenv("XDG_STATE_HOME", (scratch() / "state").c_str(), 1);
  std::vector<std::string> args{binary};
  args.insert(args.end(), where.begin(), where.end());
  args.insert(args.end(), {"--seed", "1", "--run-for", "0.001", "--report-first-frame"});
  run_starts(state, args);
}

void BM_GameWindowStart(benchmark::State& state) { start_game(state, TT_GAME_BINARY); }
BENCHMARK(BM_GameWindowStart)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);

// Straight into a busy kitchen: the first frame with the most pictures.
void BM_GameWindowStartInLevel(benchmark::State& state) {
  start_game(state, TT_GAME_BINARY, {"--world", "1", "--level", "1"});
}
BENCHMARK(BM_GameWindowStartInLevel)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);

void BM_BaselineGameWindowStart(benchmark::State& state) {
  const char* baseline = std::getenv("TT_BASELINE_GAME");
  if (!baseline || !*baseline) {
    state.SkipWithError("TT_BASELINE_GAME is not set");
    return;
  }
  start_game(state, baseline);
}

// Prints the table, then the game's start as a multiple of the trivial window's.
class StartReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      if (run.run_type == Run::RT_Iteration) singles_[run.run_name.function_name] = seconds;
      else if (run.aggregate_name == "median") medians_[run.run_name.function_name] = seconds;
    }
  }
  void PrintRatio() const {
    const auto& figures =
        medians_.count("BM_GameWindowStart") && medians_.count("BM_TrivialWindowStart") ? medians_ : singles_;
    const auto game = figures.find("BM_GameWindowStart"), trivial = figures.find("BM_TrivialWindowStart");
    if (game == figures.end() || trivial == figures.end() || trivial->second <= 0) return;
    const double ratio = game->second / trivial->second;
    const bool medians = medians_.count("BM_GameWindowStart") && medians_.count("BM_TrivialWindowStart");
    std::printf("\nfirst presented frame (%s): game %.0f ms, trivial window %.0f ms: %.2fx (target at most 1.5x) %s\n",
                medians ? "medians" : "one run each", game->second * 1e3, trivial->second * 1e3, ratio,
                ratio <= 1.5 ? "OK" : "OVER TARGET");
    if (const auto level = figures.find("BM_GameWindowStartInLevel"); level != figures.end())
      std::printf("straight into world 1 level 1: %.0f ms: %.2fx the trivial window\n", level->second * 1e3,
                  level->second / trivial->second);
    if (const auto base = figures.find("BM_BaselineGameWindowStart"); base != figures.end())
      std::printf("baseline build of the game: %.0f ms: %.2fx the trivial window\n", base->second * 1e3,
                  base->second / trivial->second);
  }

 private:
  std::map<std::string, double> singles_, medians_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == kTrivialMode) return trivial_window();
  if (const char* baseline = std::getenv("TT_BASELINE_GAME"); baseline && *baseline)
    benchmark::RegisterBenchmark("BM_BaselineGameWindowStart", BM_BaselineGameWindowStart)
        ->UseManualTime()
        ->Iterations(8)
        ->Unit(benchmark::kMillisecond);
  self_path = std::filesystem::canonical("/proc/self/exe").string();
  OwnDisplay display;
  benchmark::Initialize(&argc, argv);
  StartReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio();
  benchmark::Shutdown();
  std::error_code ec;
  if (scratch().filename().string().rfind("tt-start-", 0) == 0) std::filesystem::remove_all(scratch(), ec);
  return 0;
}
