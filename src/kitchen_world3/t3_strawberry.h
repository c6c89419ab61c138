#pragma once
// The strawberry topping of the pies; open from world-3 level 20.
#include "kitchen_world3/t3_topping.h"

namespace game {

class T3Strawberry : public T3PlateTopping {
 public:
  ENGINE_COMPONENT(T3Strawberry)
  const ItemRow& row() const override { return t3::kStrawberry; }
};

}  // namespace game
