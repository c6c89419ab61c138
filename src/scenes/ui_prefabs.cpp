/*
 * Builds interface objects in layers: `group` creates and places an object, `image` and `text`
 * each put a component on one, and `button` and `dialog` extend an image that takes the pointer.
 * The text size is read while building, so the heights derived from it are fixed from then on.
 * Panel and bar markers just record data for other code to read.
 */
#include "scenes/ui_prefabs.h"

#include <algorithm>

#include "platform/audio_source.h"
#include "platform/runtime.h"
#include "presentation/brisko.h"
#include "presentation/dialogs.h"

namespace game::ui {

float text_scale(const engine::Scene& scene) { return scene.runtime().access.text_scale; }

engine::GameObject& group(engine::Scene& scene, const std::string& name, engine::GameObject& parent, float x, float y) {
  engine::GameObject& o = scene.CreateObject(name, &parent);
  o.transform().setLocalPosition({x, y, 0});
  return o;
}

engine::Image& image(engine::Scene& scene, const std::string& name, engine::GameObject& parent, Box box,
                     const std::string& sprite, engine::Color color, bool blocks) {
  engine::GameObject& o = group(scene, name, parent, box.x, box.y);
  auto& img = o.AddComponent<engine::Image>();
  img.sprite = sprite;
  img.color = color;
  img.size = {box.w, box.h};
  // Off by default, so a picture laid on a button, such as a coin icon, does not take the press
  // meant for the button.
  img.raycastTarget = blocks;
  return img;
}

engine::Text& text(engine::Scene& scene, const std::string& name, engine::GameObject& parent, Box box,
                   const std::string& value, float font_size) {
  engine::GameObject& o = group(scene, name, parent, box.x, box.y);
  auto& t = o.AddComponent<engine::Text>();
  t.text = value;
  // The width does not grow with the text, so longer lines need a wider box from the caller. A
  // caller that needs a fixed height sets `size.y` again afterwards.
  t.size = {box.w, box.h * text_scale(scene)};
  t.fontSize = font_size;
  return t;
}

namespace {
constexpr float kLabelRim = 8;  // pixels of a button's picture kept clear of its label
}  // namespace

engine::Button& button(engine::Scene& scene, const std::string& name, engine::GameObject& parent, Box box,
                       const std::string& label, const std::string& sprite, std::function<void()> action,
                       engine::Color color) {
  engine::Image& img = image(scene, name, parent, box, sprite, color, true);
  auto& b = img.gameObject().AddComponent<engine::Button>();
  b.AddListener(std::move(action));
  // The label keeps clear of the button's rim, so large text does not run onto it.
  const float rim = std::min(kLabelRim, box.w / 8);
  // A 110 x 52 button gets a rim of 8 and a label of 94 x 44; one 40 wide gets a rim of 5. The
  // height is set again because `text` would have stretched 44 to 66 at 150 %.
  if (!label.empty())
    text(scene, name + "_label", img.gameObject(), {0, 0, box.w - 2 * rim, box.h - rim}, label, box.h * 0.5f).size.y =
        box.h - rim;
  return b;
}

// Finds the label by the name `button` gave it, among direct children only, so renaming either
// object afterwards makes this return null.
engine::Text* label_of(engine::Button& button) {
  const std::string name = button.gameObject().name + "_label";
  for (engine::GameObject* child : button.gameObject().transform().children())
    if (child->name == name) return child->GetComponent<engine::Text>();
  return nullptr;
}

engine::Button& click_button(engine::Scene& scene, const std::string& name, engine::GameObject& parent, Box box,
                             const std::string& label, const std::string& sprite, std::function<void()> action,
                             engine::Color color) {
  // The click goes in as the button's first listener, which puts the sound ahead of the action
  // added next.
  engine::Button& b = button(scene, name, parent, box, label, sprite, [] { brisko_namespace::brisko::click(); }, color);
  b.AddListener(std::move(action));
  return b;
}

engine::AnimationClip pop_in_clip(float seconds) {
  // Only x and y grow; z stays 1, matching the hidden scale (0, 0, 1) from which the dialog
  // starts.
  return {"show", seconds, false, {{engine::AnimatedProperty::Scale, {{0, {0, 0, 1}}, {seconds, {1, 1, 1}}}}}, {}};
}

engine::Panel& panel(engine::GameObject& box, std::string name, std::function<void()> open,
                     std::vector<engine::Panel::Page> pages) {
  auto& marker = box.AddComponent<engine::Panel>();
  marker.name = std::move(name);
  marker.open = std::move(open);
  marker.pages = std::move(pages);
  return marker;
}

engine::Panel& bar(engine::GameObject& box) {
  auto& marker = box.AddComponent<engine::Panel>();
  marker.kind = engine::Panel::Kind::Bar;
  return marker;
}

engine::GameObject& dialog(engine::Scene& scene, const std::string& name, engine::GameObject& parent, Box box,
                           const std::string& sprite, engine::Color color) {
  engine::GameObject& o = image(scene, name, parent, box, sprite, color, true).gameObject();
  auto& animator = o.AddComponent<engine::Animator>();
  animator.clips.push_back(pop_in_clip());
  // Left on, the animator could play its clip straight away and scale the dialog into view before
  // anyone opened it.
  animator.enabled = false;
  hide_dialog(o);
  const engine::Ref<engine::GameObject> ref(o);
  panel(o, name, [ref] { show_dialog(ref); });
  return o;
}

void click_sounds(engine::Scene& scene) {
  engine::GameObject& root = scene.CreateObject("click_sounds");
  // Counts from 1 to 18 inclusive. The names come from `click_sound_name`, so these objects follow
  // its naming if that changes.
  for (int draw = 1; draw <= 18; ++draw)
    scene.CreateObject(brisko_namespace::brisko::click_sound_name(draw), &root).AddComponent<engine::AudioSource>().clip =
        "click";
}

}  // namespace game::ui
