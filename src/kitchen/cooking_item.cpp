/*
 * Handles touches on food: a draggable item is handed over itself, while a tappable source hands
 * over a copy. When both flags are set, dragging wins.
 */
#include "kitchen/cooking_item.h"

#include "kitchen/item_manager.h"
#include "kitchen/stove.h"
#include "platform/scene.h"

namespace game {

void CookingItem::on_pointer_down() {
  if (drag_able && StoveType) StoveType->PauseBurnTimer();
  TapDrag::on_pointer_down();
}

void CookingItem::on_pointer_up() {
  if (drag_able) {
    TapDrag::on_pointer_up();
    // The timer resumes before the hand-over, because whoever takes the item may empty StoveType.
    if (StoveType) StoveType->ResumeBurnTimer();
    if (item_manager) item_manager->SendItemUP(gameObject());
  } else if (tapp_able) {
    TapDrag::on_pointer_up();
    hand_on_copy();
  }
}

void CookingItem::hand_on_copy() {
  engine::GameObject& copy =
      scene().Instantiate(gameObject(), transform().position(), transform().parent());
  if (item_manager) {
    item_manager->SendItemUP(copy);
  } else {
    scene().Destroy(copy);  // nothing can take it
  }
}

void CookingItem::ResetStoveType() {
  if (!StoveType) return;
  // The stove must be reset first, since the link to it is gone after the next line.
  StoveType->ResetStove();
  StoveType.reset();
}

}  // namespace game
