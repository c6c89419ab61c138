#pragma once
// The object follows the finger while it is held, keeping the distance from the finger it
// had when it was pressed.
#include "platform/component.h"
#include "support/touch_events.h"

namespace game {

class Drag : public engine::Component {
 public:
  ENGINE_COMPONENT(Drag)
  engine::Vec3 screenPoint;  // the pointer, in world coordinates
  engine::Vec3 offset;       // object position minus the pointer's world point at the press
  TouchEvent ActionDownEvent, ActionMoveEvent, ActionUpEvent;

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerDrag(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  bool FollowsPointer() const override { return true; }
};

}  // namespace game
