// CPU seconds (every thread of the process) of 600 frames of a busy "GamePlay" level drawn
// into real windows on an Xvfb display of its own when none is set. Before: the simple shapes,
// every quad drawn as textured geometry, in a window with the first accelerated renderer (as
// the game did before the picture table; under Xvfb that is OpenGL rasterized on the
// processor). After: the picture table's atlas with its copy path and static layer, in the
// window as the game opens it now. Also the old drawing in the new window, so the share of the
// drawing itself shows. All in the same run.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <string>

#include "customers/customer.h"
#include "frontend/game_window.h"
#include "frontend/scene_renderer.h"
#include "scenes/scene_list.h"
#include "sim/driver.h"
#include "own_display.h"

namespace {

using game::sim::Driver;

constexpr int kFrames = 600;

double cpu_seconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void make_kitchen_busy(Driver& driver) {
  for (const char* key : {"kabab_stove_update", "bbq_stove_update", "kabab_plate_update", "bbq_plate_update", "steamer_update"})
    driver.prefs().SetInt(key, 2);
  driver.prefs().SetInt("Level_Locking", 13);
  game::start_level(driver.runtime(), 1, 13);
  driver.advance(12);
  for (int i = 0; i < 3; ++i) {
    driver.tap(driver.find("kebab_source"));
    driver.tap(driver.find("bbq_source"));
  }
}

// Draws `kFrames` frames of the same running level (the game steps too, as in the window).
double seconds_for_frames(SDL_Renderer* renderer, frontend::ArtSources art, bool copy_path, bool static_layer) {
  Driver driver;
  make_kitchen_busy(driver);
  frontend::SceneRenderer view(renderer, TT_FONT_PATH, std::move(art));
  view.set_copy_path(copy_path);
  view.set_static_layer(static_layer);
  view.draw(&driver.scene());  // pictures are made on first sight, not measured
  SDL_RenderPresent(renderer);
  const double start = cpu_seconds();
  for (int i = 0; i < kFrames; ++i) {
    driver.step(1);
    view.draw(&driver.scene());
    SDL_RenderPresent(renderer);
  }
  return cpu_seconds() - start;
}

void BM_WindowFrames(benchmark::State& state) {
  OwnDisplay display;
  // The window as the game opens it now, and a window with the renderer it used to take
  // (the first accelerated one: under Xvfb, OpenGL rasterized by Mesa on the processor).
  frontend::GameWindow game_window;
  std::string error;
  if (!game_window.open("bench", error)) {
    state.SkipWithError(("no window: " + error).c_str());
    return;
  }
  SDL_Window* old_window = SDL_CreateWindow("bench before", 0, 0, 1280, 720, 0);
  SDL_Renderer* old_renderer = old_window ? SDL_CreateRenderer(old_window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!old_renderer) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  SDL_RenderSetLogicalSize(old_renderer, 1280, 720);
  frontend::ArtSources shapes;
  shapes.emoji_font_path = "/nonexistent/emoji.ttf";  // the simple shapes, as before the table
  double before = 0, shapes_now = 0, after = 0;
  for (auto _ : state) {
    before = seconds_for_frames(old_renderer, shapes, false, false);
    shapes_now = seconds_for_frames(game_window.renderer(), shapes, false, false);
    after = seconds_for_frames(game_window.renderer(), {}, true, true);
  }
  state.counters["before_cpu_s"] = before;
  state.counters["shapes_same_window_cpu_s"] = shapes_now;
  state.counters["after_cpu_s"] = after;
  state.counters["after_over_before"] = before > 0 ? after / before : 0;
  state.counters["after_over_shapes_same_window"] = shapes_now > 0 ? after / shapes_now : 0;
  state.SetLabel(game_window.software() ? "window: SDL software renderer" : "window: accelerated renderer");
  SDL_DestroyRenderer(old_renderer);
  SDL_DestroyWindow(old_window);
}
BENCHMARK(BM_WindowFrames)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
