#pragma once
// Base of every touchable kitchen object: it can be tapped (a release does something without
// moving it) and dragged (it follows the pointer while held). On release it snaps back to
// where it was picked up; where it lands is decided by the router from the receivers'
// touched flags, never from the drop position.
#include "platform/component.h"

namespace game {

class TapDrag : public engine::Component {
 public:
  bool drag_able = false;
  bool tapp_able = false;
  engine::Vec3 screenPoint{0, 0, 0};  // only the depth is used
  engine::Vec3 offset{0, 0, 0};
  engine::Vec3 old_position{0, 0, 0};
  int layer_number = 0;

  virtual void on_pointer_down();
  virtual void on_pointer_up();
  void on_pointer_drag();

  void save_prev_layer();
  void restore_prev_layer();
  void place_on_org_pos();

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerDrag(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  bool FollowsPointer() const override { return drag_able; }

 protected:
  engine::Vec3 pointer_world_point() const;
  engine::Vec2 pointer_screen_{0, 0};
};

}  // namespace game
