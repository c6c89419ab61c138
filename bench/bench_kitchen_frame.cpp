// A busy "GamePlay" frame: four seated customers, every stove cooking, plates half built,
// countdown and patience tweens running. Reported per frame and as a share of the 16.7 ms
// frame of 60 frames a second. The run is held to 10 s of game time so the kitchen stays busy.
#include <benchmark/benchmark.h>

#include <string>

#include "customers/customer.h"
#include "scenes/scene_list.h"
#include "sim/driver.h"

namespace {

using game::sim::Driver;

int seated(Driver& driver) {
  int n = 0;
  for (game::Customer* c : driver.find_objects<game::Customer>()) n += c->waiting() ? 1 : 0;
  return n;
}

void make_kitchen_busy(Driver& driver) {
  for (const char* key : {"kabab_stove_update", "bbq_stove_update", "kabab_plate_update", "bbq_plate_update"})
    driver.prefs().SetInt(key, 2);
  driver.prefs().SetInt("Level_Locking", 13);
  game::start_level(driver.runtime(), 1, 13);
  driver.step(2);
  for (int i = 0; i < 240 && seated(driver) < 4; ++i) driver.advance(0.25);
  for (int i = 0; i < 3; ++i) {
    driver.tap(driver.find("kebab_source"));
    driver.tap(driver.find("bbq_source"));
  }
  for (int i = 0; i < 2; ++i) {
    const std::string n = std::to_string(i);
    driver.drag(driver.find("salad1"), driver.find("kebab_plate_" + n));
    driver.drag(driver.find("salad2"), driver.find("bbq_plate_" + n));
  }
}

void BM_BusyGamePlayFrame(benchmark::State& state) {
  Driver driver;
  make_kitchen_busy(driver);
  engine::Scene& scene = driver.scene();
  for (auto _ : state) driver.step(1);
  state.counters["seated"] = seated(driver);
  state.counters["objects"] = static_cast<double>(scene.object_count());
  state.counters["tweens"] = static_cast<double>(scene.tweens().size());
  state.counters["frame_share_pct"] = benchmark::Counter(
      (1.0 / 60.0) / 100.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BusyGamePlayFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
