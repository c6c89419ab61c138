#pragma once
// Carries out the monkey's actions through the driver's input door, one frame at a time, so
// the invariants can be checked after every frame of a gesture. The paths are the driver's:
// a tap is down and up on the object's point, a drag moves in eight steps and settles two
// frames before the release.
#include <functional>

#include "platform/game_object.h"
#include "platform/pointer_dispatcher.h"
#include "sim/driver.h"
#include "sim/monkey_chooser.h"

namespace game::sim {

class MonkeyHands {
 public:
  // Called after every frame with the object that took the press released in it (if any);
  // returning false abandons the gesture (a failure, or the scene changed under it).
  using AfterFrame = std::function<bool(const engine::GameObject* released)>;

  MonkeyHands(Driver& driver, AfterFrame after_frame) : driver_(driver), after_frame_(std::move(after_frame)) {}

  // False when the gesture was abandoned.
  bool perform(const MonkeyAction& action);
  // Plain frames, with the check after each.
  bool frames(int count);

 private:
  bool post(engine::PointerAction action, engine::Vec2 screen);
  bool tap_at(engine::Vec2 screen);
  bool drag_path(engine::Vec2 from, engine::Vec2 to);
  engine::Vec2 drop_point_of(engine::GameObject& onto);

  Driver& driver_;
  AfterFrame after_frame_;
};

}  // namespace game::sim
