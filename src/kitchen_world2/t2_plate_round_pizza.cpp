/*
 * Adds the sausage and olives slots to the shared pizza plate and replays a lesson animation after
 * a tap or a placed cheese.
 */
#include "kitchen_world2/t2_plate_round_pizza.h"

#include "kitchen/kitchen_support.h"

namespace game {

T2PizzaPlate::ToppingSlot T2PlateRoundPizza::slot_for(T2AddsOn::Kind kind) {
  switch (kind) {
    case T2AddsOn::Kind::Sausage: return {&sausage_placed, &sausage_obj};
    case T2AddsOn::Kind::Olives: return {&olives_placed, &olives_obj};
    default: return T2PizzaPlate::slot_for(kind);
  }
}

void T2PlateRoundPizza::after_source_tap() {
  if (Preferences::T2_tutround_pizza_tap != 1) return;
  kitchen::tutorial_off();
  kitchen::tutorial_play("T2_A1");
}

void T2PlateRoundPizza::after_topping_placed(T2AddsOn::Kind kind) {
  if (kind != T2AddsOn::Kind::Cheese) return;
  // Needs the cheese step at 1 and the tap step at 2; with any other pair of values the running
  // tutorial is left alone.
  if (Preferences::T2_tut_cheese_drag != 1 || Preferences::T2_tutround_pizza_tap != 2) return;
  kitchen::tutorial_off();
  kitchen::tutorial_play("T2_A1");
}

}  // namespace game
