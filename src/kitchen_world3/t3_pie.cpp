/*
 * Lifts a held pie to the top layer and shows it, then undoes both on release.
 */
#include "kitchen_world3/t3_pie.h"

#include "kitchen/kitchen_support.h"
#include "kitchen_world3/t3_support.h"

namespace game {

void T3Pie::on_pointer_down() {
  TapDrag::on_pointer_down();
  temp = transform().parent();
  if (top_layer_obj) transform().SetParent(top_layer_obj.get(), true);
  kitchen::show_sprite(gameObject(), true);
}

void T3Pie::on_pointer_up() {
  // Runs first, while the pie is still shown and on the top layer.
  ReadyToServeItem::on_pointer_up();
  transform().SetParent(temp.get(), true);
  kitchen::show_sprite(gameObject(), false);
}

}  // namespace game
