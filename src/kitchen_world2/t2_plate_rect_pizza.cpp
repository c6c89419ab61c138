/*
 * Adds the mushroom and capsicum slots to the shared pizza plate and keeps rect pizzas out of the
 * kitchen up to world-2 level 3.
 */
#include "kitchen_world2/t2_plate_rect_pizza.h"

#include "kitchen/kitchen_support.h"
#include "platform/game_object.h"

namespace game {

void T2PlateRectPizza::UpgardeItself() {
  if (Preferences::T2Level_Locking <= world2::kRectPizzaAbove) {
    kitchen::enable_area(gameObject(), false);
    gameObject().SetActive(false);
    return;
  }
  T2PizzaPlate::UpgardeItself();
}

// The slot points into this pizza's own members, so writing through it changes this pizza.
T2PizzaPlate::ToppingSlot T2PlateRectPizza::slot_for(T2AddsOn::Kind kind) {
  switch (kind) {
    case T2AddsOn::Kind::Mushroom: return {&mushroom_placed, &mushroom_obj};
    case T2AddsOn::Kind::Capsicum: return {&capsicum_placed, &capsicum_obj};
    default: return T2PizzaPlate::slot_for(kind);
  }
}

}  // namespace game
