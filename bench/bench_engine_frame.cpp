// One frame of a synthetic kitchen-sized scene: ~200 objects, 60 areas, 80 running tweens,
// 30 routines. Reported per frame and as a share of the 16.7 ms frame of 60 frames a second.
#include <benchmark/benchmark.h>

#include "platform/box_area.h"
#include "platform/camera.h"
#include "platform/runtime.h"
#include "platform/sprite_renderer.h"
#include "platform/tween.h"

namespace {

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

void build_kitchen_sized_scene(engine::Scene& s) {
  engine::GameObject& cam = s.CreateObject("camera");
  cam.transform().setPosition({0, 0, -10});
  cam.AddComponent<engine::Camera>();
  for (int i = 0; i < 200; ++i) {
    engine::GameObject& o = s.CreateObject("o" + std::to_string(i));
    // Lays the objects out in 20 columns and 10 rows, one unit apart. Object 37 has column 17 and
    // row 1, so it sits at x 7, y -4.
    o.transform().setPosition({static_cast<float>(i % 20) - 10.0f, static_cast<float>(i / 20) - 5.0f, 0});
    o.AddComponent<engine::SpriteRenderer>().sprite = "thing";
    o.AddComponent<Ticker>();
    // Three of every ten objects get an area, which makes 60 out of 200.
    if (i % 10 < 3) o.AddComponent<engine::BoxArea>().size = {1.2f, 1.2f};
  }
}

void BM_KitchenSizedFrame(benchmark::State& state) {
  engine::Runtime runtime(engine::Services::for_tests());
  runtime.registry().add("bench", build_kitchen_sized_scene);
  runtime.load_now("bench");
  // One step runs outside the measurement, before any tween or routine is attached.
  runtime.Step(1.0 / 60);
  engine::Scene& scene = *runtime.scene();
  int tweens = 0, routines = 0;
  for (auto& o : scene.objects()) {
    auto* t = o->GetComponent<Ticker>();
    // The camera has no Ticker and is passed over, so the tweens and routines go to the first 80
    // and 30 of the other objects.
    if (!t) continue;
    if (tweens < 80) {
      // PingPong keeps the load constant. A one-shot tween of 1 second would be over after about
      // 60 frames, and later iterations would measure a lighter scene.
      engine::tween::move(*o, o->transform().position() + engine::Vec3{0, 0.5f, 0}, 1.0)
          .loop(engine::LoopMode::PingPong);
      ++tweens;
    }
    if (routines < 30) {
      t->StartCoroutine(t->loop());
      ++routines;
    }
  }
  for (auto _ : state) runtime.Step(1.0 / 60);
  state.counters["objects"] = static_cast<double>(scene.object_count());
  state.counters["areas"] = static_cast<double>(scene.areas().size());
  state.counters["tweens"] = static_cast<double>(scene.tweens().size());
  state.counters["routines"] = static_cast<double>(scene.routines().size());
  // seconds per frame / (1/60 s) x 100: the share of a 60 Hz frame this step takes.
  state.counters["frame_share_pct"] = benchmark::Counter(
      (1.0 / 60.0) / 100.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_KitchenSizedFrame);

}  // namespace

BENCHMARK_MAIN();
