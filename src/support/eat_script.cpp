#include "support/eat_script.h"

namespace game {

void EatScript::OnPointerDown(const engine::PointerEvent& event) {
  screenPoint = touch_world_point(*this, event);
  fsScript.AddMask(screenPoint.x, screenPoint.y);
  show_system_cursor(*this, false);
  ActionDownEvent.Raise();
}

void EatScript::OnPointerDrag(const engine::PointerEvent& event) {
  screenPoint = touch_world_point(*this, event);
  ActionMoveEvent.Raise();
}

// The cursor hidden at the press comes back, or the desktop would lose it for good.
void EatScript::OnPointerUp(const engine::PointerEvent& /*event*/) {
  show_system_cursor(*this, true);
  ActionUpEvent.Raise();
}

}  // namespace game
