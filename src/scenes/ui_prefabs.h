#pragma once
// Small builders for screen-space interface objects, shared by every scene: positions are
// pixels of the 1280x720 virtual screen relative to the parent.
#include <functional>
#include <string>

#include "platform/animator.h"
#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/panel.h"
#include "platform/scene.h"
#include "platform/text.h"

namespace game::ui {

struct Box {
  float x = 0, y = 0, w = 100, h = 40;
};

// The text size the screens are laid out for: the player's choice (1, 1.25 or 1.5), in force
// before a scene is built.
float text_scale(const engine::Scene& scene);

// Lengths of a layout that give large text its room: `size(a, b)` is `a` at 100 % text and `b`
// at 150 %, in proportion between (halfway at 125 %), so the 100 % layout stays as it is.
struct TextSize {
  explicit TextSize(const engine::Scene& scene) : scale(text_scale(scene)) {}
  float operator()(float at_100, float at_150) const { return at_100 + (at_150 - at_100) * (scale - 1) / 0.5f; }
  // `a` at 100 % and `b` at any larger size: room for a second line.
  float larger(float a, float b) const { return scale > 1 ? b : a; }
  float scale;
};

// A press that calls `fn` on `target` while it lives, and does nothing once it is gone.
template <class T, class Fn>
std::function<void()> on(T& target, Fn fn) {
  const engine::Ref<T> ref(target);
  return [ref, fn] {
    if (ref) fn(*ref);
  };
}

engine::GameObject& group(engine::Scene& scene, const std::string& name, engine::GameObject& parent, float x = 0,
                          float y = 0);
engine::Image& image(engine::Scene& scene, const std::string& name, engine::GameObject& parent, Box box,
                     const std::string& sprite, engine::Color color = engine::Color::white(), bool blocks = false);
// `box` is the text's room at 100 %; its height grows with the text size, about its centre,
// so its lines have room when they grow.
engine::Text& text(engine::Scene& scene, const std::string& name, engine::GameObject& parent, Box box,
                   const std::string& value, float font_size = 20);
// A pressable picture with a centred label; the label object is named `name` + "_label". The
// label keeps inside the picture: a button gives large text more room by its own size.
engine::Button& button(engine::Scene& scene, const std::string& name, engine::GameObject& parent, Box box,
                       const std::string& label, const std::string& sprite, std::function<void()> action,
                       engine::Color color = engine::Color::white());
// Its label, or null when it has none.
engine::Text* label_of(engine::Button& button);
// The same, playing a click sound before its action.
engine::Button& click_button(engine::Scene& scene, const std::string& name, engine::GameObject& parent, Box box,
                             const std::string& label, const std::string& sprite, std::function<void()> action,
                             engine::Color color = engine::Color::white());
// Marks `box` as a dialog, panel or pop-up for what opens screens' dialogs (the layout check,
// `threetables --open`): its name and what opens it as the player's presses do.
engine::Panel& panel(engine::GameObject& box, std::string name, std::function<void()> open,
                     std::vector<engine::Panel::Page> pages = {});
// Marks a bar along the window's edge (a top bar), which dialogs keep clear of.
engine::Panel& bar(engine::GameObject& box);
// A dialog panel that takes the pointer, hidden at scale (0, 0, 1); its animator (off until
// the dialog is shown) pops it in. It is marked as a panel of its name that opens by showing it.
engine::GameObject& dialog(engine::Scene& scene, const std::string& name, engine::GameObject& parent, Box box,
                           const std::string& sprite = "dialog_panel", engine::Color color = engine::Color::white());
// The pop-in clip of such dialogs: scale 0 to 1.
engine::AnimationClip pop_in_clip(float seconds = 0.3f);
// The sound sources the click sound of the interface draws from.
void click_sounds(engine::Scene& scene);

}  // namespace game::ui
