#pragma once
// The pancake: cooked on a griddle, laid on a pancake plate; its shape follows its upgrade
// level. Available from world-3 level 4.
#include "kitchen_world3/t3_food.h"

namespace game {

class T3Cake : public T3Food {
 public:
  ENGINE_COMPONENT(T3Cake)
  void UpgradeItself() override;

 protected:
  const ItemRow& row() const override { return t3::kCake; }
};

}  // namespace game
