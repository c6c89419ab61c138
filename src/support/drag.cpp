/*
 * Moves an object with the pointer: the press records their distance, and each drag adds it back.
 * The events are raised last, so subscribers see the updated position.
 */
#include "support/drag.h"

namespace game {

void Drag::OnPointerDown(const engine::PointerEvent& event) {
  screenPoint = touch_world_point(*this, event);
  const engine::Vec3 at = transform().position();
  offset = {at.x - screenPoint.x, at.y - screenPoint.y, 0};
  ActionDownEvent.Raise();
}

// Called every frame while the pointer is held.
void Drag::OnPointerDrag(const engine::PointerEvent& event) {
  screenPoint = touch_world_point(*this, event);
  const engine::Vec3 at = transform().position();
  // With the object at x 5 and a press at 2 the offset is 3; a pointer at 4 then puts it at 7.
  // Depth stays the object's own.
  transform().setPosition({screenPoint.x + offset.x, screenPoint.y + offset.y, at.z});
  ActionMoveEvent.Raise();
}

void Drag::OnPointerUp(const engine::PointerEvent& /*event*/) {
  show_system_cursor(*this, true);
  ActionUpEvent.Raise();
}

}  // namespace game
