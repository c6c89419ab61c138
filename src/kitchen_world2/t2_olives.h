#pragma once
// The olives topping, for round pizzas.
#include "kitchen_world2/t2_adds_on.h"

namespace game {

class T2Olives : public T2AddsOn {
 public:
  ENGINE_COMPONENT(T2Olives)
  const world2::ToppingRow& row() const override { return world2::kOlives; }
};

}  // namespace game
