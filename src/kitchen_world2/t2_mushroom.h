#pragma once
// The mushroom topping, for rect pizzas.
#include "kitchen_world2/t2_adds_on.h"

namespace game {

class T2Mushroom : public T2AddsOn {
 public:
  ENGINE_COMPONENT(T2Mushroom)
  const world2::ToppingRow& row() const override { return world2::kMushroom; }
};

}  // namespace game
