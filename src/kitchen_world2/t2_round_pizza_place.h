#pragma once
// A working space for round pizzas; the second one is bought with the round-pizza card.
#include "kitchen_world2/t2_place_holder.h"

namespace game {

class T2RoundPizzaPlace : public T2PlaceHolder {
 public:
  ENGINE_COMPONENT(T2RoundPizzaPlace)
  void PlaceOnPosition(engine::GameObject& pizza) override;
  void UpgradeItself() override;
  bool fits(const T2PizzaPlate& pizza) const override;
};

}  // namespace game
