/*
 * Turns what a scene holds at this moment into one weighted random action. The free functions list
 * candidates, and the chooser's methods roll a number, pick from such a list and return an action
 * with its log text; nothing is carried out here. Control goes from `next`, by time scale, to the
 * paused or the running branch, and a choice whose list is empty falls back to a simpler one such
 * as a tap or a wait. A seed replays only while the draws keep their number and order, so an added
 * or dropped draw shifts the ones after it.
 */
#include "sim/monkey_chooser.h"

#include <algorithm>
#include <spdlog/fmt/fmt.h>

#include "customers/collect_reward.h"
#include "customers/customer.h"
#include "kitchen/bin.h"
#include "kitchen/burner.h"
#include "kitchen/order_serving.h"
#include "kitchen/plate.h"
#include "kitchen/tap_drag.h"
#include "level/pause_button.h"
#include "platform/box_area.h"
#include "platform/button.h"
#include "platform/pointer_dispatcher.h"
#include "platform/runtime.h"
#include "sim/invariants_support.h"

namespace game::sim {

using engine::GameObject;

namespace {

constexpr float kScreenWidth = 1280, kScreenHeight = 720;

bool usable(const GameObject& object) { return object.activeInHierarchy() && !object.is_destroying(); }

std::string where(engine::Vec2 p) { return fmt::format("({:.0f}, {:.0f})", p.x, p.y); }

// A press at the object's point reaches it (it is on top and on screen).
bool reachable(Driver& driver, GameObject& object) {
  // The hit test must return this very object. A button covered by a panel fails, and so does one
  // whose child takes the hit in its place.
  const engine::Vec2 p = driver.screen_point_of(object);
  if (p.x < 0 || p.y < 0 || p.x > kScreenWidth || p.y > kScreenHeight) return false;
  return engine::PointerDispatcher::hit_test(driver.scene(), p) == &object;
}

bool clickable(const engine::Button& button) {
  return button.interactable && button.isActiveAndEnabled() && is_shown(&button.gameObject());
}

}  // namespace

// The list keeps the order of `scene.areas()`. A random index is taken from it later, so that
// order is part of what makes a seed replay.
std::vector<GameObject*> touchable_objects(engine::Scene& scene) {
  std::vector<GameObject*> found;
  for (const auto& ref : scene.areas()) {
    const engine::BoxArea* area = ref.get();
    if (area && area->enabled && usable(area->gameObject())) found.push_back(&area->gameObject());
  }
  return found;
}

std::vector<GameObject*> draggable_objects(engine::Scene& scene, bool following_only) {
  std::vector<GameObject*> found;
  for (GameObject* object : touchable_objects(scene)) {
    const auto* touch = object->GetComponent<TapDrag>();
    // An object with `drag_able` set is listed in both modes; one with only `tapp_able` set is
    // listed just when `following_only` is false.
    if (touch && (touch->drag_able || (!following_only && touch->tapp_able))) found.push_back(object);
  }
  return found;
}

std::vector<GameObject*> drop_receivers(engine::Scene& scene) {
  std::vector<GameObject*> found;
  for (GameObject* object : touchable_objects(scene)) {
    // One condition for all five components, so an object carrying two of them is listed once and
    // gets no extra weight in the pick.
    if (object->GetComponent<Plate>() || object->GetComponent<Customer>() || object->GetComponent<Bin>() ||
        object->GetComponent<Burner>() || object->GetComponent<CollectReward>())
      found.push_back(object);
  }
  return found;
}

std::vector<GameObject*> waiting_customers(engine::Scene& scene) {
  std::vector<GameObject*> found;
  for (GameObject* object : touchable_objects(scene))
    if (const auto* customer = object->GetComponent<Customer>(); customer && customer->waiting()) found.push_back(object);
  return found;
}

std::vector<GameObject*> pressable_buttons(Driver& driver) {
  std::vector<GameObject*> found;
  for (engine::Button* button : driver.scene().FindObjectsOfType<engine::Button>()) {
    if (clickable(*button) && reachable(driver, button->gameObject())) found.push_back(&button->gameObject());
  }
  return found;
}

std::vector<GameObject*> other_buttons(Driver& driver) {
  const auto pauses = pause_buttons(driver);
  std::vector<const GameObject*> panels;
  for (PauseButton* pause : driver.scene().FindObjectsOfType<PauseButton>())
    if (pause->pausePanel) panels.push_back(pause->pausePanel.get());
  // Buttons below a pause panel are kept out as well as the pause buttons themselves, so ordinary
  // presses neither pause the game nor leave through its menu.
  auto in_pause_menu = [&](const GameObject& object) {
    return std::any_of(panels.begin(), panels.end(), [&](const GameObject* p) { return is_below(object, *p); });
  };
  std::vector<GameObject*> found;
  for (GameObject* object : pressable_buttons(driver))
    if (std::find(pauses.begin(), pauses.end(), object) == pauses.end() && !in_pause_menu(*object))
      found.push_back(object);
  return found;
}

std::vector<GameObject*> pause_buttons(Driver& driver) {
  std::vector<GameObject*> found;
  for (PauseButton* pause : driver.scene().FindObjectsOfType<PauseButton>()) {
    engine::Button* button = pause->pause_btn.get();
    if (button && clickable(*button) && reachable(driver, button->gameObject())) found.push_back(&button->gameObject());
  }
  return found;
}

std::vector<GameObject*> resume_buttons(Driver& driver) {
  std::vector<GameObject*> found;
  for (PauseButton* pause : driver.scene().FindObjectsOfType<PauseButton>()) {
    if (!pause->pausePanel) continue;
    // The match on "resume" is case-sensitive and looks at the object's name, not at its label.
    for (GameObject* object : pressable_buttons(driver))
      if (is_below(*object, *pause->pausePanel) && object->name.find("resume") != std::string::npos)
        found.push_back(object);
  }
  return found;
}

MonkeyAction MonkeyChooser::next(Driver& driver) {
  return driver.runtime().timeScale <= 0 ? while_paused(driver) : while_running(driver);
}

// Game time stands still: mostly resume, sometimes leave through the pause menu.
MonkeyAction MonkeyChooser::while_paused(Driver& driver) {
  const int roll = random_.Range(0, 100);
  // Rolls 0 to 74 resume, 75 to 79 press whatever can be pressed, resume included, and 80 to 99
  // wait. With no resume button found, `press` makes its own fallback.
  if (roll < 75) return press(driver, resume_buttons(driver), "resume");
  if (roll < 80) return press(driver, pressable_buttons(driver), "press");
  return wait();
}

MonkeyAction MonkeyChooser::kitchen_input(Driver& driver) {
  if (driver.runtime().timeScale <= 0 || touchable_objects(driver.scene()).empty()) return next(driver);
  // The upper bound is exclusive, so the roll is 0 to 81: exactly the range `while_running` hands
  // on, which keeps the kitchen actions in the same proportions on both paths.
  return on_the_kitchen(driver, random_.Range(0, 82));
}

MonkeyAction MonkeyChooser::on_the_kitchen(Driver& driver, int roll) {
  // The bands out of 82 are 15 for a wait, 25 for a tap, 32 for a drag onto an object, 5 for a
  // drag to a point and the last 5 for a stray tap. A changed total must also be changed in
  // `kitchen_input` and `while_running`.
  if (roll < 15) return wait();
  if (roll < 40) return tap(driver);
  if (roll < 72) return drag(driver, false);
  if (roll < 77) return drag(driver, true);
  return tap_at();
}

MonkeyAction MonkeyChooser::while_running(Driver& driver) {
  const int roll = random_.Range(0, 100);
  if (touchable_objects(driver.scene()).empty()) return on_screen_of_buttons(driver, roll);
  if (roll < 82) return on_the_kitchen(driver, roll);
  // A pause now and then; while its panel opens, stray taps may land on its leaving buttons.
  if (roll < 83 && random_.Range(0, 2) == 0) return press(driver, pause_buttons(driver), "pause");
  // Takes the other half of roll 82, so a pause is tried in about 1 of 200 actions here. Rolls 83
  // to 99 go on to the other buttons.
  if (roll < 83) return wait();
  return press(driver, other_buttons(driver), "press");
}

// A screen made only of interface: mostly presses, some stray taps.
MonkeyAction MonkeyChooser::on_screen_of_buttons(Driver& driver, int roll) {
  if (roll < 20) return wait();
  if (roll < 35) return tap_at();
  return press(driver, pressable_buttons(driver), "press");
}

MonkeyAction MonkeyChooser::wait() {
  MonkeyAction a;
  a.kind = MonkeyAction::Kind::Wait;
  // Gives 5 to 149 frames, at most about two and a half seconds at 60 frames a second.
  a.frames = random_.Range(5, 150);
  a.text = fmt::format("wait {} frames", a.frames);
  return a;
}

engine::Vec2 MonkeyChooser::random_point() {
  // Braces evaluate from left to right, so x is drawn before y. As arguments of an ordinary
  // function call the order would be open, and one seed could give different points.
  return {random_.Range(0.0f, kScreenWidth), random_.Range(0.0f, kScreenHeight)};
}

MonkeyAction MonkeyChooser::tap_at() {
  MonkeyAction a;
  a.kind = MonkeyAction::Kind::TapAt;
  a.point = random_point();
  a.text = "tap at " + where(a.point);
  return a;
}

MonkeyAction MonkeyChooser::tap(Driver& driver) {
  GameObject* object = pick(touchable_objects(driver.scene()));
  if (!object) return wait();
  MonkeyAction a;
  a.kind = MonkeyAction::Kind::Tap;
  a.what = object;
  a.text = fmt::format("tap \"{}\"", object->name);
  return a;
}

MonkeyAction MonkeyChooser::drag(Driver& driver, bool to_point) {
  engine::Scene& scene = driver.scene();
  // Most drags start on something that follows the finger, some on a source, a few on anything.
  const int roll = random_.Range(0, 100);
  GameObject* what = nullptr;
  if (roll < 45) what = pick(draggable_objects(scene, true));
  // Each step also catches the misses of the one before. A roll of 30 with nothing following the
  // finger tries the sources here, then any touchable object; a roll of 80 goes straight to the
  // latter.
  if (!what && roll < 65) what = pick(draggable_objects(scene, false));
  if (!what) what = pick(touchable_objects(scene));
  if (!what) return tap_at();
  MonkeyAction a;
  a.what = what;
  if (to_point) {
    a.kind = MonkeyAction::Kind::DragToPoint;
    a.point = random_point();
    a.text = fmt::format("drag \"{}\" to {}", what->name, where(a.point));
    return a;
  }
  // Something a customer can take goes to a waiting customer now and then, as a player does.
  GameObject* onto = nullptr;
  if (what->GetComponent<OrderServing>() && random_.Range(0, 3) == 0) onto = pick(waiting_customers(scene));
  if (!onto && random_.Range(0, 2) == 0) onto = pick(drop_receivers(scene));
  // A missing target, or the dragged object itself, gets one more pick among all touchable
  // objects. If that fails too, the drag becomes a tap, so no object is dragged onto itself.
  if (!onto || onto == what) onto = pick(touchable_objects(scene));
  if (!onto || onto == what) return tap(driver);
  a.kind = MonkeyAction::Kind::Drag;
  a.onto = onto;
  a.text = fmt::format("drag \"{}\" onto \"{}\"", what->name, onto->name);
  return a;
}

MonkeyAction MonkeyChooser::press(Driver& driver, const std::vector<GameObject*>& buttons, const char* why) {
  GameObject* button = pick(buttons);
  // Without a button the action is a wait or a tap, half each. The tap picks its own object and
  // becomes a wait when nothing is touchable.
  if (!button) return random_.Range(0, 2) == 0 ? wait() : tap(driver);
  MonkeyAction a;
  a.kind = MonkeyAction::Kind::Press;
  a.what = button;
  a.text = fmt::format("{}: press \"{}\"", why, button->name);
  return a;
}

}  // namespace game::sim
