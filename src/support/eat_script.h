#pragma once
// Each touch on the object takes a bite out of it: inside FinalScene's rectangle a bite mark
// is stamped at the touch point and the eating sound plays. The system cursor hides while
// the object is pressed and shows again when it is let go.
#include "platform/component.h"
#include "support/final_scene.h"
#include "support/touch_events.h"

namespace game {

class EatScript : public engine::Component {
 public:
  ENGINE_COMPONENT(EatScript)
  engine::Vec3 screenPoint;  // the last touch, in world coordinates
  TouchEvent ActionDownEvent, ActionMoveEvent, ActionUpEvent;
  FinalScene fsScript;

  void Awake() override { fsScript = FinalScene(&scene()); }
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerDrag(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
};

}  // namespace game
