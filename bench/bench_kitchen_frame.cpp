// A busy "GamePlay" frame with a player at work: customers coming and going at all four
// seats, the kebab stoves cooking, plates filling, patience and countdown tweens running, and inside the timed frames
// the player's own taps and drags: raw kebabs tapped onto stoves, cooked ones dragged onto
// plates, plates dragged to the customers who ordered them (a serve), burnt food to the bin
// and coin piles collected. One benchmark iteration is one frame; the player looks at the
// kitchen every sixth frame, as a quick human does, and the look is timed with the frames.
// The hour cases keep a scene open for sixty game minutes and put the frame of the first
// minute beside the frame of the sixtieth: a scene must not slow down the longer it is open.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "customers/collect_reward.h"
#include "customers/customer.h"
#include "customers/customer_manager.h"
#include "economy/game_economy.h"
#include "kitchen/cooking_item.h"
#include "kitchen/stove.h"
#include "kitchen_world1/plate_kabab.h"
#include "scenes/scene_list.h"
#include "sim/driver.h"

namespace {

using game::sim::Driver;

constexpr const char* kOrder = "T1_A1";  // a kebab on a plate
constexpr int kLookEvery = 6;
constexpr double kFrameSeconds = 1.0 / 60.0;

class KitchenPlayer {
 public:
  explicit KitchenPlayer(Driver& driver) : driver_(driver) {}

  bool open_busy_level() {
    for (const char* key : {"kabab_stove_update", "bbq_stove_update", "kabab_plate_update", "bbq_plate_update"})
      driver_.prefs().SetInt(key, 2);
    driver_.prefs().SetInt("Level_Locking", 13);
    if (!game::start_level(driver_.runtime(), 1, 13)) return false;
    // An endless level of kebab orders, so the kitchen stays busy however long the run.
    game::GameEconomy& economy = *game::GameEconomy::instance;
    economy.customer_list.assign(100000, {kOrder});
    economy.level_time = 10000000;
    driver_.step(2);
    for (int i = 0;; ++i) {
      const std::string n = std::to_string(i);
      engine::GameObject* stove = driver_.find("kebab_stove_" + n);
      engine::GameObject* plate = driver_.find("kebab_plate_" + n);
      if (!stove && !plate) break;
      if (stove) stoves_.push_back(stove->GetComponent<game::Stove>());
      if (plate) plates_.push_back(plate->GetComponent<game::PlateKabab>());
    }
    source_ = driver_.find("kebab_source");
    bin_ = driver_.find("bin");
    if (auto* manager = driver_.find_object<game::CustomerManager>())
      for (auto& c : manager->customer_list)
        if (c) customers_.push_back(c.get());
    if (!source_ || !bin_ || stoves_.empty() || plates_.empty()) return false;
    // Half a minute of play first, so customers come and go at every seat and the stoves cook.
    for (int i = 0; i < 60 * 30; ++i) frame();
    return serves > 0;
  }

  // One frame: the next step of the gesture under way, or a look at the kitchen.
  void frame() {
    if (next_ >= gesture_.size() && ++since_look_ >= kLookEvery) {
      since_look_ = 0;
      look();
    }
    if (next_ < gesture_.size()) {
      driver_.perform(gesture_[next_++]);
    } else {
      driver_.step(1);
    }
  }

  int seated() const {
    int n = 0;
    for (const game::Customer* c : customers_) n += c->waiting() ? 1 : 0;
    return n;
  }
  int serves = 0, drags = 0, taps = 0;

 private:
  void look() {
    gesture_.clear();
    next_ = 0;
    for (game::CollectReward* pile : driver_.scene().FindObjectsOfType<game::CollectReward>()) {
      tap(pile->gameObject());
      return;
    }
    for (game::PlateKabab* plate : plates_) {
      if (plate->ID != kOrder) continue;
      for (game::Customer* customer : customers_) {
        if (!customer->waiting() || !customer->wants(kOrder)) continue;
        drag(plate->gameObject(), customer->gameObject());
        ++serves;
        return;
      }
    }
    for (game::Stove* stove : stoves_) {
      auto* item = stove->is_busy && stove->ItemOnStove ? stove->ItemOnStove->GetComponent<game::CookingItem>() : nullptr;
      if (!item) continue;
      if (item->isBurned) return drag(item->gameObject(), *bin_);
      if (!item->isCooked) continue;
      for (game::PlateKabab* plate : plates_) {
        if (!plate->kabab_placed) return drag(item->gameObject(), plate->gameObject());
      }
    }
    for (game::Stove* stove : stoves_) {
      if (!stove->is_busy) return tap(*source_);
    }
  }

  void tap(engine::GameObject& what) {
    gesture_ = Driver::tap_gesture(driver_.screen_point_of(what));
    ++taps;
  }
  void drag(engine::GameObject& what, engine::GameObject& onto) {
    gesture_ = Driver::drag_gesture(driver_.screen_point_of(what), driver_.drop_point_of(onto));
    ++drags;
  }

  Driver& driver_;
  std::vector<game::Stove*> stoves_;
  std::vector<game::PlateKabab*> plates_;
  std::vector<game::Customer*> customers_;
  engine::GameObject* source_ = nullptr;
  engine::GameObject* bin_ = nullptr;
  std::vector<Driver::GestureStep> gesture_;
  std::size_t next_ = 0;
  int since_look_ = 0;
};

void BM_BusyGamePlayFrame(benchmark::State& state) {
  Driver driver;
  KitchenPlayer player(driver);
  if (!player.open_busy_level()) {
    state.SkipWithError("the busy kitchen could not be set up");
    return;
  }
  engine::Scene& scene = driver.scene();
  player.serves = player.drags = player.taps = 0;
  for (auto _ : state) player.frame();
  if (player.serves == 0 || player.drags == 0) {
    state.SkipWithError("no drag or no serve happened in the timed frames");
    return;
  }
  state.counters["serves"] = player.serves;
  state.counters["drags"] = player.drags;
  state.counters["taps"] = player.taps;
  state.counters["seated_at_end"] = player.seated();
  state.counters["objects"] = static_cast<double>(scene.object_count());
  state.counters["tweens"] = static_cast<double>(scene.tweens().size());
}
// 6,000 frames: 100 s of play, dozens of serves.
BENCHMARK(BM_BusyGamePlayFrame)->Iterations(6000)->Unit(benchmark::kMicrosecond);

// Sixty game minutes of frames; the mean frame of the first and of the last minute.
constexpr int kFramesPerMinute = 60 * 60;
constexpr int kMinutes = 60;

void report_hour(benchmark::State& state, const std::function<void()>& frame) {
  using Clock = std::chrono::steady_clock;
  double first_us = 0, last_us = 0;
  for (int minute = 1; minute <= kMinutes; ++minute) {
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < kFramesPerMinute; ++i) frame();
    const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count() / kFramesPerMinute;
    if (minute == 1) first_us = us;
    if (minute == kMinutes) last_us = us;
  }
  state.counters["minute_1_us"] = first_us;
  state.counters["minute_60_us"] = last_us;
  state.counters["ratio_60_to_1"] = first_us > 0 ? last_us / first_us : 0;
}

void BM_BusyGamePlayHour(benchmark::State& state) {
  for (auto _ : state) {
    Driver driver;
    KitchenPlayer player(driver);
    if (!player.open_busy_level()) {
      state.SkipWithError("the busy kitchen could not be set up");
      return;
    }
    report_hour(state, [&] { player.frame(); });
    if (player.serves == 0) state.SkipWithError("nobody was served in the hour");
  }
}
BENCHMARK(BM_BusyGamePlayHour)->Iterations(1)->Unit(benchmark::kMillisecond);

// The world-1 level map left open, with its reward buttons and the wheel's pulse.
void BM_LevelMapHour(benchmark::State& state) {
  for (auto _ : state) {
    Driver driver;
    driver.load_scene("LevelMap");
    report_hour(state, [&] { driver.step(1); });
  }
}
BENCHMARK(BM_LevelMapHour)->Iterations(1)->Unit(benchmark::kMillisecond);

// Prints the table, then the frame as a share of a 60 Hz frame (the median under repetitions)
// and the hour cases' first and sixtieth minute side by side.
class FrameShareReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      if (run.counters.count("minute_60_us")) {
        hours_.push_back({run.benchmark_name(), run.counters.at("minute_1_us"), run.counters.at("minute_60_us")});
        continue;
      }
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type == Run::RT_Aggregate && !median) continue;
      if (median || !has_median_) seconds_ = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      has_median_ = has_median_ || median;
    }
  }
  void PrintShare() const {
    if (seconds_ > 0)
      std::printf("\nbusy kitchen frame (%s): %.2f us = %.3f %% of a 16.7 ms frame\n",
                  has_median_ ? "median" : "one run", seconds_ * 1e6, 100.0 * seconds_ / kFrameSeconds);
    if (!hours_.empty()) std::printf("\nframe over an hour of game time         minute 1   minute 60\n");
    for (const Hour& h : hours_)
      std::printf("  %-36s  %7.2f us  %7.2f us  (x%.2f)\n", h.name.c_str(), h.first_us, h.last_us,
                  h.first_us > 0 ? h.last_us / h.first_us : 0.0);
  }

 private:
  struct Hour {
    std::string name;
    double first_us = 0, last_us = 0;
  };
  std::vector<Hour> hours_;
  double seconds_ = 0;
  bool has_median_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  FrameShareReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintShare();
  benchmark::Shutdown();
  return 0;
}
