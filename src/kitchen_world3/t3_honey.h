#pragma once
// Honey on a pancake: one price, no upgrade; the source keeps its scene pictures. Open from
// world-3 level 14.
#include "kitchen_world3/t3_cake_topping.h"

namespace game {

class T3Honey : public T3CakeTopping {
 public:
  ENGINE_COMPONENT(T3Honey)
  const ItemRow& row() const override { return t3::kHoney; }

 protected:
  void show_level(int /*level*/) override { use_shape_pictures(); }
};

}  // namespace game
