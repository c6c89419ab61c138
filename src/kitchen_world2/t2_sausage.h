#pragma once
// The sausage topping, for round pizzas.
#include "kitchen_world2/t2_adds_on.h"

namespace game {

class T2Sausage : public T2AddsOn {
 public:
  ENGINE_COMPONENT(T2Sausage)
  const world2::ToppingRow& row() const override { return world2::kSausage; }
};

}  // namespace game
