// One engine frame of a synthetic scene, at one, two, four and eight times a kitchen's worth of
// objects: each kitchen is 200 objects on a 20 x 10 grid with 60 areas, 80 looping tweens
// and 30 routines, laid out beside the others as a bigger world would be. The figures that
// matter are printed after the table: each size's frame as a multiple of the x1 frame of this
// run (target: x8 within 10x) and its share of a 60 Hz frame. (That a steady frame allocates
// nothing is a test of the engine's, not a figure here.)
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "platform/box_area.h"
#include "platform/camera.h"
#include "platform/runtime.h"
#include "platform/sprite_renderer.h"
#include "platform/tween.h"


namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kObjectsPerKitchen = 200;
constexpr float kKitchenWidth = 24.0f;

// Supplies both kinds of per-object work being measured: a virtual Update() on each frame and a
// coroutine that wakes on a timer.
class Ticker : public engine::Component {
 public:
  ENGINE_COMPONENT(Ticker)
  int ticks = 0;
  void Update() override { ++ticks; }
  // Never finishes by itself. Each co_await hands control back to the engine, and without it the
  // endless loop would block the frame.
  engine::Routine loop() {
    while (true) {
      co_await engine::wait(0.25);
      ++ticks;
    }
  }
};

void build_kitchens(engine::Scene& s, int kitchens) {
  engine::GameObject& cam = s.CreateObject("camera");
  cam.transform().setPosition({0, 0, -10});
  cam.AddComponent<engine::Camera>();
  for (int k = 0; k < kitchens; ++k) {
    for (int i = 0; i < kObjectsPerKitchen; ++i) {
      engine::GameObject& o = s.CreateObject("o" + std::to_string(k) + "_" + std::to_string(i));
      const float x = static_cast<float>(k) * kKitchenWidth + static_cast<float>(i % 20) - 10.0f;
      o.transform().setPosition({x, static_cast<float>(i / 20) - 5.0f, 0});
      o.AddComponent<engine::SpriteRenderer>().sprite = "thing";
      o.AddComponent<Ticker>();
      if (i % 10 < 3) o.AddComponent<engine::BoxArea>().size = {1.2f, 1.2f};
    }
  }
}

// Every kitchen gets the same 80 tweens and 30 routines on its first objects.
void start_motion(engine::Scene& scene) {
  int index = 0;
  for (auto& o : scene.objects()) {
    auto* t = o->GetComponent<Ticker>();
    if (!t) continue;
    const int in_kitchen = index++ % kObjectsPerKitchen;
    if (in_kitchen < 80)
      engine::tween::move(*o, o->transform().position() + engine::Vec3{0, 0.5f, 0}, 1.0).loop(engine::LoopMode::PingPong);
    if (in_kitchen < 30) t->StartCoroutine(t->loop());
  }
}

void BM_SyntheticFrame(benchmark::State& state) {
  const int kitchens = static_cast<int>(state.range(0));
  engine::Runtime runtime(engine::Services::for_tests());
  runtime.registry().add("bench", [kitchens](engine::Scene& s) { build_kitchens(s, kitchens); });
  runtime.load_now("bench");
  runtime.Step(kFrameSeconds);
  engine::Scene& scene = *runtime.scene();
  start_motion(scene);
  for (int i = 0; i < 120; ++i) runtime.Step(kFrameSeconds);  // past every first-time cost
  for (auto _ : state) runtime.Step(kFrameSeconds);
  state.counters["objects"] = static_cast<double>(scene.object_count());
  state.counters["areas"] = static_cast<double>(scene.areas().size());
  state.counters["contacts"] = static_cast<double>(scene.contacts().size());
  state.counters["tweens"] = static_cast<double>(scene.tweens().size());
  state.counters["routines"] = static_cast<double>(scene.routines().size());
}
BENCHMARK(BM_SyntheticFrame)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond);

// Prints the table, then each size against x1. Under repetitions only the medians count.
class GrowthReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type == Run::RT_Aggregate && !median) continue;
      if (median) has_medians_ = true;
      Figure& f = (median ? medians_ : singles_)[run.run_name.args];
      f.seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
  }
  void PrintFigures() const {
    const auto& figures = has_medians_ ? medians_ : singles_;
    const auto base = figures.find("1");
    if (base == figures.end() || base->second.seconds <= 0) return;
    std::printf("\nsynthetic frame by size (%s):\n", has_medians_ ? "medians" : "one run each");
    for (const char* size : {"1", "2", "4", "8"}) {
      const auto it = figures.find(size);
      if (it == figures.end()) continue;
      const Figure& f = it->second;
      std::printf("  x%s: %8.2f us = %6.3f %% of a 16.7 ms frame, %5.2fx the x1 frame\n", size, f.seconds * 1e6,
                  100.0 * f.seconds / kFrameSeconds, f.seconds / base->second.seconds);
    }
    if (const auto x8 = figures.find("8"); x8 != figures.end()) {
      const double ratio = x8->second.seconds / base->second.seconds;
      std::printf("x8 against x1: %.2fx (target at most 10x) %s\n", ratio, ratio <= 10 ? "OK" : "OVER TARGET");
    }
  }

 private:
  struct Figure {
    double seconds = 0;
  };
  std::map<std::string, Figure> singles_, medians_;
  bool has_medians_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  GrowthReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintFigures();
  benchmark::Shutdown();
  return 0;
}
