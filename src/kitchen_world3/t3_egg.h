#pragma once
// The egg: a tap on the source fries a copy on the first free pan; the cooked egg is dragged
// onto an egg plate.
#include "kitchen_world3/t3_food.h"

namespace game {

class T3Egg : public T3Food {
 public:
  ENGINE_COMPONENT(T3Egg)
  void UpgradeItself() override { apply_level(); }

 protected:
  const ItemRow& row() const override { return t3::kEgg; }
};

}  // namespace game
