#pragma once
// The desktop window: a resizable window whose 1280x720 picture is letterboxed, a fixed-step
// game loop held at 60 frames a second, mouse and Esc input, sound, notices about saving, and
// clean shutdown when it is closed.
#include <functional>
#include <memory>
#include <string>

#include "frontend/picture_preparer.h"
#include "frontend/sdl_handles.h"

namespace engine {
class Runtime;
class Scene;
}

namespace frontend {

class SdlSession;
class SceneRenderer;
struct Notice;

// The desktop window's size when it is not full screen, and whether it is.
struct WindowPlacement {
  int width = 1280;
  int height = 720;
  bool full_screen = false;
};

class GameWindow {
 public:
  GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;
  ~GameWindow();

  // Opens the window; false with a reason in `error` when no display can be reached. With
  // the scene that will be shown first, its pictures are composed meanwhile on other
  // threads, so the first frame has little left to do.
  bool open(const std::string& title, std::string& error, const engine::Scene* first_scene = nullptr,
            WindowPlacement placement = {});
  // Runs until the window is closed or the game quits (or, when `max_seconds` > 0, that much
  // real time has passed: smoke tests); returns the game's exit code. When the save stops
  // keeping progress, a notice says so once, across the top of the picture.
  int run(engine::Runtime& runtime, double max_seconds = 0);
  // Shows `notice` on the whole window until it is closed or Esc is pressed (or `max_seconds`).
  void show(const Notice& notice, double max_seconds = 0);
  // Runs the frames that make a requested load and the loaded scene's Start, so that the
  // first frame shows the scene as it plays (built but not started, its stations are not set
  // up yet). `run` does it too; called before `open`, the window's pictures are made for it.
  static void start_first_scene(engine::Runtime& runtime);
  // Called once, right after the first frame is on the screen (start-up measurements).
  void on_first_present(std::function<void()> action) { on_first_present_ = std::move(action); }
  // One pass of the loop: whether it presented a frame, and the seconds from waking up to
  // the end of its work (its wait for the next frame left out).
  struct Pass {
    bool presented = false;
    double work_seconds = 0;
  };
  // Called at the end of every pass (frame-time measurements; a bench may change scenes from it).
  void on_frame(std::function<void(const Pass&)> action) { on_frame_ = std::move(action); }
  // The renderer of the running loop (null outside `run`).
  const SceneRenderer* scene_renderer() const { return scene_renderer_; }
  // Called when the person resizes the window or it enters or leaves full screen (the
  // runtime's `full_screen`, which F11 and Alt+Enter toggle), to keep the placement.
  void on_placement_changed(std::function<void(const WindowPlacement&)> action) {
    on_placement_changed_ = std::move(action);
  }
  const WindowPlacement& placement() const { return placement_; }

  // True when `renderer` is OpenGL rasterized on the processor (Mesa's llvmpipe and kin).
  static bool rasterizes_on_the_cpu(SDL_Renderer* renderer);
  bool software() const { return software_; }
  SDL_Renderer* renderer() const { return renderer_.get(); }

 private:
  bool open_window(const std::string& title, std::string& error);
  // Makes the window match the runtime's full-screen state; a window event may change its size.
  void follow_full_screen(engine::Runtime& runtime);
  void take_window_event(const SDL_Event& event);
  void placement_changed();
  static int preparing_threads();
  // Frames run before the first is drawn, at most: a scene that sends the game on at once
  // to another is not followed further.
  static constexpr int kStartingSteps = 4;
  // Seconds after which an unchanged picture is presented again all the same.
  static constexpr double kRedrawAtLeastEvery = 0.5;
  static constexpr int kSmallestWidth = 640, kSmallestHeight = 360, kLargestSide = 16384;

  std::unique_ptr<SdlSession> session_;
  WindowPtr window_;
  RendererPtr renderer_;
  bool software_ = false;
  std::function<void()> on_first_present_;
  std::function<void(const Pass&)> on_frame_;
  const SceneRenderer* scene_renderer_ = nullptr;
  std::function<void(const WindowPlacement&)> on_placement_changed_;
  WindowPlacement placement_;
  PreparedPictures prepared_;
};

}  // namespace frontend
