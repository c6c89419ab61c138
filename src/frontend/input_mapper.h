#pragma once
// Turns SDL mouse and keyboard events into the scene's pointer and key events, exactly as the
// headless driver posts them: left button down, motion and up become pointer Down, Move and
// Up at points of the 1280x720 virtual screen; the wheel scrolls; Esc is the back key; Space
// and P are the pause key unless a text field has the focus; F11 and Alt+Enter ask the window
// to toggle full screen. Typed text, the editing keys and Ctrl+V (paste) go to the focused
// text field.
#include <SDL.h>

namespace engine {
class Scene;
}

namespace frontend {

class InputMapper {
 public:
  enum class Result { Ignored, Posted, Quit, ToggleFullScreen };

  // Event coordinates are taken as virtual-screen points: with a logical render size set,
  // SDL has already mapped window pixels to them.
  Result handle(const SDL_Event& event, engine::Scene* scene);
  bool held() const { return held_; }

 private:
  bool held_ = false;
};

}  // namespace frontend
