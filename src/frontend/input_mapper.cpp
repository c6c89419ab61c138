/*
 * Translates one SDL event at a time into posts on the scene and tells the caller what came of it.
 * Quitting is answered without looking at the scene; everything else, the full-screen toggle
 * included, needs one. The held flag is the only state kept between events: a left press sets it,
 * and a left release or a loss of focus clears it. Key presses run through a fixed order of tests
 * (full screen, pause, editing, paste, back) and the first match wins.
 */
#include "frontend/input_mapper.h"

#include "platform/scene.h"
#include "platform/text_input.h"

namespace frontend {
namespace {

engine::Vec2 point(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

// The editing key an SDL key stands for, if any.
bool edit_key(SDL_Keycode key, engine::EditKey& out) {
  switch (key) {
    case SDLK_BACKSPACE: out = engine::EditKey::Backspace; return true;
    case SDLK_DELETE: out = engine::EditKey::Delete; return true;
    case SDLK_LEFT: out = engine::EditKey::Left; return true;
    case SDLK_RIGHT: out = engine::EditKey::Right; return true;
    case SDLK_HOME: out = engine::EditKey::Home; return true;
    case SDLK_END: out = engine::EditKey::End; return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: out = engine::EditKey::Submit; return true;
    default: return false;
  }
}

// SDL allocates the clipboard text for the caller, who must give it back with SDL_free once it is
// posted.
void paste(engine::Scene& scene) {
  char* clipboard = SDL_GetClipboardText();
  if (!clipboard) return;
  scene.post_text(clipboard);
  SDL_free(clipboard);
}

}  // namespace

InputMapper::Result InputMapper::handle(const SDL_Event& event, engine::Scene* scene) {
  switch (event.type) {
    case SDL_QUIT: return Result::Quit;
    case SDL_WINDOWEVENT:
      // A pointer held when the window loses the mouse is released there, so no press is left
      // hanging on an object.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && held_ && scene) {
        // Cleared here so that a second loss of focus posts no further Up.
        held_ = false;
        // A focus event carries no coordinates, so the Up goes where the pointer was last.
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
    case SDL_MOUSEWHEEL:
      // A flipped wheel reports its sign reversed: y = -1 with the flipped flag is posted as 1.
      scene->pointer().post_wheel(static_cast<float>(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y
                                                                                                    : event.wheel.y));
      return Result::Posted;
    case SDL_TEXTINPUT:
      scene->post_text(event.text.text);
      return Result::Posted;
    case SDL_KEYDOWN: {
      const SDL_Keycode key = event.key.keysym.sym;
      const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
      // Tested before the editing keys, where Return would match Submit even with Alt down.
      if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER)))
        return event.key.repeat ? Result::Ignored : Result::ToggleFullScreen;
      const bool typing = scene->text_input().focused();
      // While a field has the focus these keys fall through and are ignored as key presses; their
      // characters arrive through SDL_TEXTINPUT.
      if (!typing && (key == SDLK_SPACE || key == SDLK_p) && !(event.key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI))) {
        if (event.key.repeat) return Result::Ignored;
        scene->post_key(engine::Key::Pause);
        return Result::Posted;
      }
      engine::EditKey edit{};
      // Repeats are let through, so a held Backspace or arrow key goes on posting.
      if (edit_key(key, edit)) {
        scene->post_edit(edit);
        return Result::Posted;
      }
      if (key == SDLK_v && (event.key.keysym.mod & KMOD_CTRL)) {
        paste(*scene);
        return Result::Posted;
      }
      // Repeats are dropped, so one long press goes back a single step.
      if ((key != SDLK_ESCAPE && key != SDLK_AC_BACK) || event.key.repeat) return Result::Ignored;
      scene->post_key(engine::Key::Back);
      return Result::Posted;
    }
    default: return Result::Ignored;
  }
}

}  // namespace frontend
