#include "frontend/game_window.h"

#include <algorithm>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "frontend/audio_player.h"
#include "frontend/display_probe.h"
#include "frontend/fixed_step_clock.h"
#include "frontend/frame_pacer.h"
#include "frontend/input_mapper.h"
#include "frontend/message_panel.h"
#include "frontend/scene_renderer.h"
#include "frontend/sdl_session.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/text_input.h"

namespace frontend {
namespace {

class Seconds {
 public:
  Seconds() : per_second_(static_cast<double>(SDL_GetPerformanceFrequency())), start_(SDL_GetPerformanceCounter()) {}
  double now() const { return static_cast<double>(SDL_GetPerformanceCounter() - start_) / per_second_; }

 private:
  double per_second_;
  Uint64 start_;
};

void sleep_for(double seconds) {
  if (seconds > 0) SDL_Delay(static_cast<Uint32>(seconds * 1000.0));
}

bool inside(const SDL_Rect& rect, int x, int y) { return x >= rect.x && x < rect.x + rect.w && y >= rect.y && y < rect.y + rect.h; }

// The saved game's notice, once, for as long as it is up; a click on it closes it and goes no further.
class SavingBanner {
 public:
  static constexpr double kShownSeconds = 20.0;

  void look(engine::Runtime& runtime, double now) {
    if (announced_) return;
    std::optional<Notice> notice = store_notice(*runtime.services().prefs);
    if (!notice) return;
    announced_ = true;
    notice_ = std::move(*notice);
    until_ = now + kShownSeconds;
  }
  bool shown(double now) const { return announced_ && now < until_; }
  // True when the event was a click on the banner (which then closes).
  bool take(const SDL_Event& event, double now) {
    if (!shown(now) || event.type != SDL_MOUSEBUTTONDOWN) return false;
    if (!inside(MessagePanel::banner_rect(), event.button.x, event.button.y)) return false;
    until_ = 0;
    return true;
  }
  const Notice& notice() const { return notice_; }

 private:
  bool announced_ = false;
  double until_ = 0;
  Notice notice_;
};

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
  // Reverse order of creation: the renderer belongs to the window, and both need SDL still running
  // when they are destroyed.
  renderer_.reset();
  window_.reset();
  session_.reset();
}

bool GameWindow::open(const std::string& title, std::string& error, const engine::Scene* first_scene,
                      WindowPlacement placement) {
  // A saved size that no screen has (a damaged save) gives the standard window.
  if (placement.width < kSmallestWidth || placement.height < kSmallestHeight || placement.width > kLargestSide ||
      placement.height > kLargestSide)
    placement.width = 1280, placement.height = 720;
  placement_ = placement;
  if (!SdlSession::display_configured()) {
    error = "no display is set (DISPLAY and WAYLAND_DISPLAY are empty)";
    return false;
  }
  session_ = SdlSession::start(true, error);
  if (!session_) return false;
  // The font library is started by now, and making the window and its renderer does not use
  // it: the workers have it to themselves until they are taken in.
  std::optional<PicturePreparer> preparer;
  if (first_scene) preparer.emplace(*first_scene, preparing_threads());
  const bool opened = open_window(title, error);
  if (preparer) prepared_ = preparer->take();
  return opened;
}

void GameWindow::start_first_scene(engine::Runtime& runtime) {
  // A level is requested, not built: the first step builds it, the next starts it.
  const auto not_started = [&] { return !runtime.scene() || runtime.scene()->frame() == 0; };
  for (int i = 0; i < kStartingSteps && not_started() && !runtime.quit_requested; ++i) runtime.Step(FixedStepClock::kStep);
}

int GameWindow::preparing_threads() {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores - 1, 1, 4);
}

bool GameWindow::open_window(const std::string& title, std::string& error) {
  const auto make_window = [&] {
    const Uint32 full = placement_.full_screen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, placement_.width,
                                   placement_.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | full));
    if (!window_) error = SDL_GetError();
    return window_ != nullptr;
  };
  if (!make_window()) return false;
  if (x_server_without_direct_rendering(window_.get())) {
    engine::log_info("window: the display offers no direct rendering; drawing with SDL's software renderer");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    software_ = true;
  } else {
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  }
  if (renderer_ && rasterizes_on_the_cpu(renderer_.get())) {
    // OpenGL emulated on the processor (no graphics card, a virtual display) costs far more
    // than SDL's own software renderer with the native window framebuffer. The window goes
    // too: an OpenGL window keeps the whole GL driver loaded (tens of megabytes).
    engine::log_info("window: the OpenGL renderer is a software rasterizer; drawing with SDL's software renderer");
    renderer_.reset();
    window_.reset();
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    software_ = true;
    if (!make_window()) return false;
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
  SDL_SetWindowMinimumSize(window_.get(), kSmallestWidth, kSmallestHeight);
  return true;
}

void GameWindow::follow_full_screen(engine::Runtime& runtime) {
  if (!window_ || runtime.full_screen == placement_.full_screen) return;
  if (SDL_SetWindowFullscreen(window_.get(), runtime.full_screen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    engine::log_warn("window: full screen cannot be {}: {}", runtime.full_screen ? "entered" : "left", SDL_GetError());
    runtime.full_screen = placement_.full_screen;
    return;
  }
  placement_.full_screen = runtime.full_screen;
  engine::log_info("window: full screen {}", placement_.full_screen ? "on" : "off");
  placement_changed();
}

// The size a person gives the window is kept; the size full screen gives it is not.
void GameWindow::take_window_event(const SDL_Event& event) {
  if (event.type != SDL_WINDOWEVENT || event.window.event != SDL_WINDOWEVENT_SIZE_CHANGED || !window_) return;
  if (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) return;
  const int w = event.window.data1, h = event.window.data2;
  engine::log_debug("window: resized to {}x{}", w, h);
  if (w == placement_.width && h == placement_.height) return;
  placement_.width = w;
  placement_.height = h;
  placement_changed();
}

void GameWindow::placement_changed() {
  if (on_placement_changed_) on_placement_changed_(placement_);
}

namespace {

// The system's text entry (and its input method) runs only while a text field has the focus;
// the cursor shows as the game asks.
class SystemInputState {
 public:
  SystemInputState() { SDL_StopTextInput(); }
  void sync(const engine::Runtime& runtime) {
    const engine::Scene* scene = runtime.scene();
    const bool typing = scene && scene->text_input().focused();
    if (typing != typing_) {
      typing ? SDL_StartTextInput() : SDL_StopTextInput();
      typing_ = typing;
    }
    if (runtime.cursor_visible != cursor_) {
      SDL_ShowCursor(runtime.cursor_visible ? SDL_ENABLE : SDL_DISABLE);
      cursor_ = runtime.cursor_visible;
    }
  }

 private:
  bool typing_ = false;
  bool cursor_ = true;
};

}  // namespace

int GameWindow::run(engine::Runtime& runtime, double max_seconds) {
  SceneRenderer renderer(renderer_.get());
  scene_renderer_ = &renderer;
  renderer.art().adopt(std::move(prepared_));
  prepared_.clear();
  MessagePanel panel(renderer_.get());
  AudioPlayer audio;
  InputMapper input;
  SystemInputState system_input;
  FixedStepClock clock;
  FramePacer pacer;
  SavingBanner banner;
  start_first_scene(runtime);
  const Seconds seconds;
  double last = seconds.now();
  double last_drawn = -1.0;
  bool running = true;
  bool banner_was_shown = false;
  while (running && !runtime.quit_requested) {
    sleep_for(pacer.before_frame(seconds.now()));
    const double now = seconds.now();
    SDL_Event event;
    bool window_needs_picture = false;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_WINDOWEVENT) window_needs_picture = true;  // shown, exposed, resized, ...
      if (banner.take(event, now)) continue;
      take_window_event(event);
      switch (input.handle(event, runtime.scene())) {
        case InputMapper::Result::Quit: running = false; break;
        case InputMapper::Result::ToggleFullScreen: runtime.full_screen = !runtime.full_screen; break;
        default: break;
      }
    }
    if (!running) break;
    follow_full_screen(runtime);
    const int steps = clock.advance(now - last);
    last = now;
    if (max_seconds > 0 && now >= max_seconds) running = false;
    for (int i = 0; i < steps && !runtime.quit_requested; ++i) runtime.Step(FixedStepClock::kStep);
    audio.sync(runtime.scene());
    banner.look(runtime, now);
    system_input.sync(runtime);
    // A frame that would look as the one on the screen is neither drawn nor presented: a
    // screen where nothing moves costs little more than the game's step. The window system
    // gets a fresh one when it asks and now and then.
    const bool banner_shown = banner.shown(now);
    const bool must_draw = last_drawn < 0 || window_needs_picture || banner_shown != banner_was_shown ||
                           now - last_drawn > kRedrawAtLeastEvery;
    banner_was_shown = banner_shown;
    const bool drawn = renderer.draw(runtime.scene(), !must_draw);
    if (drawn) {
      if (banner_shown) panel.draw_banner(banner.notice());
      SDL_RenderPresent(renderer_.get());
      last_drawn = now;
      if (auto first = std::exchange(on_first_present_, nullptr)) first();
    }
    if (on_frame_) on_frame_({drawn, seconds.now() - now});
  }
  scene_renderer_ = nullptr;
  return runtime.quit_requested ? runtime.exit_code : 0;
}

void GameWindow::show(const Notice& notice, double max_seconds) {
  MessagePanel panel(renderer_.get());
  FramePacer pacer(30.0);
  const Seconds seconds;
  while (max_seconds <= 0 || seconds.now() < max_seconds) {
    sleep_for(pacer.before_frame(seconds.now()));
    SDL_Event event;
    bool closed = false;
    while (SDL_PollEvent(&event)) {
      closed = closed || event.type == SDL_QUIT || (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE);
    }
    if (closed) return;
    panel.draw_screen(notice);
    SDL_RenderPresent(renderer_.get());
  }
}

}  // namespace frontend
