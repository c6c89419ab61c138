#pragma once
// The round pizza: cheese, ketchup, olives and sausage; its base source runs the first steps
// of the pizza lesson.
#include "kitchen_world2/t2_pizza_plate.h"

namespace game {

class T2PlateRoundPizza : public T2PizzaPlate {
 public:
  ENGINE_COMPONENT(T2PlateRoundPizza)
  T2PlateRoundPizza() : T2PizzaPlate(world2::kRoundPizza) {}
  bool sausage_placed = false;
  bool olives_placed = false;
  engine::Ref<engine::GameObject> sausage_obj;
  engine::Ref<engine::GameObject> olives_obj;

  void PlaceOlivesOnPlate(engine::GameObject& topping) { place_topping(topping); }
  void PlaceSausageOnPlate(engine::GameObject& topping) { place_topping(topping); }

  bool is_rect() const override { return false; }

 protected:
  ToppingSlot slot_for(T2AddsOn::Kind kind) override;
  void after_source_tap() override;
  void after_topping_placed(T2AddsOn::Kind kind) override;
  const IntPref& working_space_key() const override { return Preferences::t2_round_pizza_update; }
};

}  // namespace game
