/*
 * Shows or hides a soup bowl and moves it to a top layer while it is held.
 */
#include "kitchen_world2/t2_soop.h"

#include "kitchen/kitchen_support.h"
#include "platform/game_object.h"

namespace game {

void T2Soop::on_pointer_down() {
  TapDrag::on_pointer_down();
  // Recorded even without a top layer, because on_pointer_up puts the bowl back under temp in
  // either case.
  temp = transform().parent();
  if (top_layer_obj) transform().SetParent(top_layer_obj.get(), true);
}

void T2Soop::on_pointer_up() {
  ReadyToServeItem::on_pointer_up();
  transform().SetParent(temp.get(), true);
}

// A hidden bowl cannot be touched either.
void T2Soop::Reset() {
  drag_able = false;
  kitchen::show_sprite(gameObject(), false);
  kitchen::enable_area(gameObject(), false);
}

// Undoes each of the three settings made by Reset.
void T2Soop::Fill() {
  kitchen::show_sprite(gameObject(), true);
  kitchen::enable_area(gameObject(), true);
  drag_able = true;
}

}  // namespace game
