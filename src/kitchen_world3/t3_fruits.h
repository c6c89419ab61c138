#pragma once
// Fruits on a pancake; open from world-3 level 15.
#include "kitchen_world3/t3_cake_topping.h"

namespace game {

class T3Fruits : public T3CakeTopping {
 public:
  ENGINE_COMPONENT(T3Fruits)
  const ItemRow& row() const override { return t3::kFruits; }
};

}  // namespace game
