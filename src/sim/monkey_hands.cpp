/*
 * Plays one chosen action as a series of single frames, with the callback consulted after each.
 * Gestures are built by the driver and walked step by step, and a false from the callback stops
 * the walk and is passed up to the caller.
 */
#include "sim/monkey_hands.h"


namespace game::sim {

using engine::PointerAction;
using engine::Vec2;

bool MonkeyHands::frames(int count) {
  for (int i = 0; i < count; ++i) {
    driver_.step(1);
    if (!after_frame_(nullptr)) return false;
  }
  return true;
}

bool MonkeyHands::walk(const std::vector<Driver::GestureStep>& gesture) {
  for (const Driver::GestureStep& step : gesture) {
    // The object that took the press is the one a release clicks or hands on.
    engine::PointerDispatcher& pointer = driver_.scene().pointer();
    const bool release = step.action == PointerAction::Up;
    // Read before the step is performed, because the step itself carries out the release.
    const engine::Ref<engine::GameObject> released(release ? pointer.captured() : nullptr);
    driver_.perform(step);
    if (!after_frame_(released.get())) return false;
  }
  return true;
}

bool MonkeyHands::perform(const MonkeyAction& action) {
  using Kind = MonkeyAction::Kind;
  engine::GameObject* what = action.what.get();
  engine::GameObject* onto = action.onto.get();
  switch (action.kind) {
    case Kind::Wait: return frames(action.frames);
    case Kind::TapAt: return walk(Driver::tap_gesture(action.point));
    case Kind::Tap:
    // If the target is gone, one plain frame still passes and is still checked.
    case Kind::Press: return what ? walk(Driver::tap_gesture(driver_.screen_point_of(*what))) : frames(1);
    case Kind::Drag:
      return what && onto ? walk(Driver::drag_gesture(driver_.screen_point_of(*what), driver_.drop_point_of(*onto)))
                          : frames(1);
    case Kind::DragToPoint:
      return what ? walk(Driver::drag_gesture(driver_.screen_point_of(*what), action.point)) : frames(1);
  }
  return frames(1);
}

}  // namespace game::sim
