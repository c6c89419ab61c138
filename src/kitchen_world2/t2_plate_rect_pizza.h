#pragma once
// The rect pizza: cheese, ketchup, mushroom and capsicum; its base source and places exist
// from world-2 level 4.
#include "kitchen_world2/t2_pizza_plate.h"

namespace game {

class T2PlateRectPizza : public T2PizzaPlate {
 public:
  ENGINE_COMPONENT(T2PlateRectPizza)
  T2PlateRectPizza() : T2PizzaPlate(world2::kRectPizza) {}
  bool mushroom_placed = false;
  bool capsicum_placed = false;
  engine::Ref<engine::GameObject> mushroom_obj;
  engine::Ref<engine::GameObject> capsicum_obj;

  void UpgardeItself() override;
  void PlaceMushroomOnPlate(engine::GameObject& topping) { place_topping(topping); }
  void PlaceCapsicumOnPlate(engine::GameObject& topping) { place_topping(topping); }

  bool is_rect() const override { return true; }

 protected:
  ToppingSlot slot_for(T2AddsOn::Kind kind) override;
  bool ignores_pointer() const override { return is_locked; }
  const IntPref& working_space_key() const override { return Preferences::t2_rect_pizza_update; }
};

}  // namespace game
