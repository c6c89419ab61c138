/*
 * Brings up SDL, a window and a renderer in that order, then drives the game until it ends. Each
 * pass of the loop hands waiting events to the scene, turns the elapsed time into fixed steps and
 * runs them, and only then updates sound and picture, so both show the state after the last step.
 * open() must have returned true before run() is called, because run() draws with the renderer
 * made there.
 */
#include "frontend/game_window.h"

#include "frontend/audio_player.h"
#include "frontend/fixed_step_clock.h"
#include "frontend/input_mapper.h"
#include "frontend/scene_renderer.h"
#include "frontend/sdl_session.h"
#include "platform/log.h"
#include "platform/runtime.h"

namespace frontend {

GameWindow::GameWindow() = default;

GameWindow::~GameWindow() {
  // Reverse order of creation: the renderer belongs to the window, and both need SDL still running
  // when they are destroyed.
  renderer_.reset();
  window_.reset();
  session_.reset();
}

bool GameWindow::open(const std::string& title, std::string& error) {
  if (!SdlSession::display_configured()) {
    error = "no display is set (DISPLAY and WAYLAND_DISPLAY are empty)";
    return false;
  }
  session_ = SdlSession::start(true, error);
  if (!session_) return false;
  window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) {
    error = SDL_GetError();
    return false;
  }
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (!renderer_) {
    engine::log_info("window: no accelerated renderer ({}); drawing in software", SDL_GetError());
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  }
  if (!renderer_) {
    error = SDL_GetError();
    return false;
  }
  // SDL reads this hint when a texture is created, so it is set before run() makes anything to
  // draw.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_RenderSetLogicalSize(renderer_.get(), 1280, 720);
  return true;
}

int GameWindow::run(engine::Runtime& runtime, double max_seconds) {
  SceneRenderer renderer(renderer_.get());
  AudioPlayer audio;
  InputMapper input;
  FixedStepClock clock;
  const double ticks_per_second = static_cast<double>(SDL_GetPerformanceFrequency());
  const Uint64 started = SDL_GetPerformanceCounter();
  Uint64 last = started;
  bool running = true;
  while (running && !runtime.quit_requested) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (input.handle(event, runtime.scene()) == InputMapper::Result::Quit) running = false;
    }
    if (!running) break;
    const Uint64 now = SDL_GetPerformanceCounter();
    const int steps = clock.advance(static_cast<double>(now - last) / ticks_per_second);
    last = now;
    // The frame that reaches the limit still runs its steps, updates sound and draws; the loop
    // ends after it.
    if (max_seconds > 0 && static_cast<double>(now - started) / ticks_per_second >= max_seconds) running = false;
    for (int i = 0; i < steps && !runtime.quit_requested; ++i) runtime.Step(FixedStepClock::kStep);
    audio.sync(runtime.scene());
    renderer.draw(runtime.scene());
    SDL_RenderPresent(renderer_.get());
    if (steps == 0) SDL_Delay(1);  // a display faster than 60 Hz, or no vsync: do not spin
  }
  return runtime.quit_requested ? runtime.exit_code : 0;
}

}  // namespace frontend
