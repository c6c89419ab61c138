#pragma once
// Chooses the monkey's next action from what the scene offers: taps and drags on touchable
// objects, taps on empty screen, presses of visible buttons, pauses and resumes, waits. All
// choices come from one seeded random source, so a run replays exactly.
#include <string>
#include <vector>

#include "platform/game_object.h"
#include "platform/random.h"
#include "sim/driver.h"

namespace game::sim {

struct MonkeyAction {
  enum class Kind { Wait, Tap, TapAt, Drag, DragToPoint, Press };
  Kind kind = Kind::Wait;
  engine::Ref<engine::GameObject> what;
  engine::Ref<engine::GameObject> onto;
  engine::Vec2 point{0, 0};
  int frames = 0;     // of a wait
  std::string text;   // what the log shows, written when chosen
};

class MonkeyChooser {
 public:
  explicit MonkeyChooser(engine::Random& random) : random_(random) {}
  MonkeyAction next(Driver& driver);
  // Input on what the running scene offers the pointer (taps, drags, stray taps, waits), no
  // button presses; while the game is paused or shows only buttons, the same as `next`.
  MonkeyAction kitchen_input(Driver& driver);

 private:
  MonkeyAction while_paused(Driver& driver);
  MonkeyAction while_running(Driver& driver);
  MonkeyAction on_the_kitchen(Driver& driver, int roll);
  MonkeyAction on_screen_of_buttons(Driver& driver, int roll);
  MonkeyAction wait();
  MonkeyAction tap(Driver& driver);
  MonkeyAction tap_at();
  MonkeyAction drag(Driver& driver, bool to_point);
  MonkeyAction press(Driver& driver, const std::vector<engine::GameObject*>& buttons, const char* why);
  engine::Vec2 random_point();
  template <class T>
  T* pick(const std::vector<T*>& list) {
    return list.empty() ? nullptr : list[static_cast<std::size_t>(random_.Range(0, static_cast<int>(list.size())))];
  }

  engine::Random& random_;
};

// What the scene offers the pointer: objects with an enabled area, the draggable ones, the
// receivers of dropped items, and buttons that a press would reach now.
std::vector<engine::GameObject*> touchable_objects(engine::Scene& scene);
// `following_only`: only objects that follow the finger now, not the tap sources.
std::vector<engine::GameObject*> draggable_objects(engine::Scene& scene, bool following_only);
std::vector<engine::GameObject*> drop_receivers(engine::Scene& scene);
std::vector<engine::GameObject*> waiting_customers(engine::Scene& scene);
std::vector<engine::GameObject*> pressable_buttons(Driver& driver);
// Every pressable button outside the pause menu and the button that opens it.
std::vector<engine::GameObject*> other_buttons(Driver& driver);
// The pause menu's buttons: the one that opens it, the one that resumes (empty if none).
std::vector<engine::GameObject*> pause_buttons(Driver& driver);
std::vector<engine::GameObject*> resume_buttons(Driver& driver);

}  // namespace game::sim
