#pragma once
// The steak source of the egg plates; open from world-3 level 10.
#include "kitchen_world3/t3_topping.h"

namespace game {

class T3Steak : public T3PlateTopping {
 public:
  ENGINE_COMPONENT(T3Steak)
  engine::Ref<engine::GameObject> steak_plate;  // the dish under the source
  const ItemRow& row() const override { return t3::kSteak; }

 protected:
  engine::GameObject* dish() const override { return steak_plate.get(); }
};

}  // namespace game
