#pragma once
// Carries out the monkey's actions through the driver's input door, one frame at a time, so
// the invariants can be checked after every frame of a gesture. The gestures are the
// driver's own (Driver::tap_gesture, Driver::drag_gesture).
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
  bool walk(const std::vector<Driver::GestureStep>& gesture);

  Driver& driver_;
  AfterFrame after_frame_;
};

}  // namespace game::sim
