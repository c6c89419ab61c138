/*
 * Turns pointer events into press, drag and release steps for one object. Each event stores the
 * screen position first, because pointer_world_point reads it during the step that follows.
 */
#include "kitchen/tap_drag.h"

#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"

namespace game {

engine::Vec3 TapDrag::pointer_world_point() const {
  const engine::Camera* camera = scene().mainCamera();
  // Without a camera the offset becomes zero and a drag leaves the object in place.
  if (!camera) return transform().position();
  return camera->ScreenToWorldPoint({pointer_screen_.x, pointer_screen_.y, screenPoint.z});
}

void TapDrag::on_pointer_down() {
  // Stored before the drag_able check, since releasing a tap-only object also restores it.
  old_position = transform().position();
  if (!drag_able) return;
  // An object at x 5 pressed at x 4 keeps offset 1, so a pointer at 7 puts it at 8.
  offset = transform().position() - pointer_world_point();
}

void TapDrag::on_pointer_drag() {
  if (!drag_able) return;
  transform().setPosition(pointer_world_point() + offset);
}

void TapDrag::on_pointer_up() {
  if (drag_able || tapp_able) transform().setPosition(old_position);
}

void TapDrag::save_prev_layer() {
  if (auto* sprite = GetComponent<engine::SpriteRenderer>()) {
    // Restore before saving again, or 1000 is stored as the old order.
    layer_number = sprite->sortingOrder;
    sprite->sortingOrder = 1000;  // the held object draws above the whole kitchen
  }
}

void TapDrag::restore_prev_layer() {
  if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->sortingOrder = layer_number;
}

void TapDrag::place_on_org_pos() { transform().setPosition(old_position); }

void TapDrag::OnPointerDown(const engine::PointerEvent& event) {
  pointer_screen_ = event.screen_position;
  on_pointer_down();
}

void TapDrag::OnPointerDrag(const engine::PointerEvent& event) {
  pointer_screen_ = event.screen_position;
  on_pointer_drag();
}

void TapDrag::OnPointerUp(const engine::PointerEvent& event) {
  pointer_screen_ = event.screen_position;
  on_pointer_up();
}

}  // namespace game
