#pragma once
// An ice-cream scoop on a pancake, always drawn above the other toppings; open from world-3
// level 28.
#include "kitchen_world3/t3_cake_topping.h"

namespace game {

class T3CakeIceCream : public T3CakeTopping {
 public:
  ENGINE_COMPONENT(T3CakeIceCream)
  const ItemRow& row() const override { return t3::kCakeIceCream; }
};

}  // namespace game
