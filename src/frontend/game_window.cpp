#include "frontend/game_window.h"

#include <string>

#include "frontend/audio_player.h"
#include "frontend/fixed_step_clock.h"
#include "frontend/input_mapper.h"
#include "frontend/scene_renderer.h"
#include "frontend/sdl_session.h"
#include "platform/log.h"
#include "platform/runtime.h"

namespace frontend {

namespace {

// True when the renderer's OpenGL implementation is Mesa's processor-side rasterizer.
bool opengl_is_software() {
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int kGlRenderer = 0x1F01;
  auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = get_string ? get_string(kGlRenderer) : nullptr;
  if (!name) return false;
  const std::string renderer(reinterpret_cast<const char*>(name));
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
    if (renderer.find(soft) != std::string::npos) return true;
  return false;
}

}  // namespace

bool GameWindow::rasterizes_on_the_cpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
  const std::string name = info.name;
  return (name == "opengl" || name == "opengles2" || name == "opengles") && opengl_is_software();
}

GameWindow::GameWindow() = default;

GameWindow::~GameWindow() {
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
  if (renderer_ && rasterizes_on_the_cpu(renderer_.get())) {
    // OpenGL emulated on the processor (no graphics card, a virtual display) costs far more
    // than SDL's own software renderer with the native window framebuffer.
    engine::log_info("window: the OpenGL renderer is a software rasterizer; drawing with SDL's software renderer");
    renderer_.reset();
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    software_ = true;
  }
  if (!renderer_) {
    if (!software_) engine::log_info("window: no accelerated renderer ({}); drawing in software", SDL_GetError());
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    software_ = true;
  }
  if (!renderer_) {
    error = SDL_GetError();
    return false;
  }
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
  Uint64 last_drawn = 0;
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
    if (max_seconds > 0 && static_cast<double>(now - started) / ticks_per_second >= max_seconds) running = false;
    for (int i = 0; i < steps && !runtime.quit_requested; ++i) runtime.Step(FixedStepClock::kStep);
    audio.sync(runtime.scene());
    // Without vsync (the software renderer) a frame is drawn only when the game has moved on,
    // and now and then for the window system.
    if (!software_ || steps > 0 || now - last_drawn > ticks_per_second / 10) {
      renderer.draw(runtime.scene());
      SDL_RenderPresent(renderer_.get());
      last_drawn = now;
    }
    if (steps == 0) SDL_Delay(1);  // a display faster than 60 Hz, or no vsync: do not spin
  }
  return runtime.quit_requested ? runtime.exit_code : 0;
}

}  // namespace frontend
