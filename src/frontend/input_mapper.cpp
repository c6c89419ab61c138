/*
 * Sorts SDL events in two stages: quit and window events first, since quitting must work with no
 * scene loaded, then mouse and key events, which need a scene to post to. held_ follows the left
 * button between calls, so that losing focus can end a press that is still down. Quit is only
 * reported; the caller does the stopping.
 */
#include "frontend/input_mapper.h"

#include "platform/scene.h"

namespace frontend {
namespace {

engine::Vec2 point(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

}  // namespace

InputMapper::Result InputMapper::handle(const SDL_Event& event, engine::Scene* scene) {
  switch (event.type) {
    case SDL_QUIT: return Result::Quit;
    case SDL_WINDOWEVENT:
      // A pointer held when the window loses the mouse is released there, so no press is left
      // hanging on an object.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && held_ && scene) {
        held_ = false;
        // A focus event carries no mouse point, so the release happens at the pointer's last
        // position.
        scene->pointer().post(engine::PointerAction::Up, scene->pointer().position());
        return Result::Posted;
      }
      return Result::Ignored;
    default: break;
  }
  if (!scene) return Result::Ignored;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) return Result::Ignored;
      held_ = true;
      scene->pointer().post(engine::PointerAction::Down, point(event.button.x, event.button.y));
      return Result::Posted;
    case SDL_MOUSEMOTION:
      scene->pointer().post(engine::PointerAction::Move, point(event.motion.x, event.motion.y));
      return Result::Posted;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return Result::Ignored;
      held_ = false;
      scene->pointer().post(engine::PointerAction::Up, point(event.button.x, event.button.y));
      return Result::Posted;
    case SDL_KEYDOWN: {
      const SDL_Keycode key = event.key.keysym.sym;
      // A held key sends repeats; they are ignored, so holding Esc goes back once.
      if ((key != SDLK_ESCAPE && key != SDLK_AC_BACK) || event.key.repeat) return Result::Ignored;
      scene->post_key(engine::Key::Back);
      return Result::Posted;
    }
    default: return Result::Ignored;
  }
}

}  // namespace frontend
