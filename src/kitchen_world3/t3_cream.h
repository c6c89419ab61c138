#pragma once
// The cream topping of the pies; open from world-3 level 30. Priced by its own upgrade, drawn
// on the pie by the pie's.
#include "kitchen_world3/t3_topping.h"

namespace game {

class T3Cream : public T3PlateTopping {
 public:
  ENGINE_COMPONENT(T3Cream)
  const ItemRow& row() const override { return t3::kCream; }
};

}  // namespace game
