#pragma once
// The fries source of the egg plates; open from world-3 level 26.
#include "kitchen_world3/t3_topping.h"

namespace game {

class T3Fries : public T3PlateTopping {
 public:
  ENGINE_COMPONENT(T3Fries)
  engine::Ref<engine::GameObject> fries_plate;  // the dish under the source
  const ItemRow& row() const override { return t3::kFries; }

 protected:
  engine::GameObject* dish() const override { return fries_plate.get(); }
};

}  // namespace game
