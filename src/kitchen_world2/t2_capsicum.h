#pragma once
// The capsicum topping, for rect pizzas.
#include "kitchen_world2/t2_adds_on.h"

namespace game {

class T2Capsicum : public T2AddsOn {
 public:
  ENGINE_COMPONENT(T2Capsicum)
  const world2::ToppingRow& row() const override { return world2::kCapsicum; }
};

}  // namespace game
