#pragma once
// The mango topping of the pies; open from world-3 level 19.
#include "kitchen_world3/t3_topping.h"

namespace game {

class T3Mango : public T3PlateTopping {
 public:
  ENGINE_COMPONENT(T3Mango)
  const ItemRow& row() const override { return t3::kMango; }
};

}  // namespace game
