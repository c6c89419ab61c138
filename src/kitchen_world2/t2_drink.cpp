/*
 * Keeps a glass on the top layer while it is held, and on reset empties it and starts its barrel's
 * next filling.
 */
#include "kitchen_world2/t2_drink.h"

#include "kitchen_world2/t2_drink_maker.h"
#include "platform/game_object.h"
#include "platform/image.h"

namespace game {

void T2Drink::on_pointer_down() {
  TapDrag::on_pointer_down();
  temp = transform().parent();
  if (top_layer_obj) transform().SetParent(top_layer_obj.get(), true);
}

void T2Drink::on_pointer_up() {
  ReadyToServeItem::on_pointer_up();
  transform().SetParent(temp.get(), true);
}

void T2Drink::Reset() {
  // An empty glass must not be dragged; fill_glass sets the flag again when the filling time is
  // over.
  drag_able = false;
  if (fill_layer)
    if (auto* image = fill_layer->GetComponent<engine::Image>()) image->fillAmount = 0;
  // A glass without a barrel simply stays empty.
  if (auto* barrel = dynamic_cast<T2DrinkMaker*>(maker.get())) barrel->Make_Drink();
}

}  // namespace game
