#pragma once
// A working space for rect pizzas, from world-2 level 4; the second one is bought with the
// rect-pizza card.
#include "kitchen_world2/t2_place_holder.h"

namespace game {

class T2RectPizzaPlace : public T2PlaceHolder {
 public:
  ENGINE_COMPONENT(T2RectPizzaPlace)
  void PlaceOnPosition(engine::GameObject& pizza) override;
  void UpgradeItself() override;
  bool fits(const T2PizzaPlate& pizza) const override;
};

}  // namespace game
