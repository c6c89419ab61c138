#pragma once
// A pancake griddle: open from world-3 level 4 once "t3_pan_cake_space_upgrade" reaches its
// rank, padlocked until then. Its times are scene values.
#include "kitchen_world3/t3_stove.h"

namespace game {

class T3CakeStove : public T3Stove {
 public:
  ENGINE_COMPONENT(T3CakeStove)
  void UpgradeItself() override;
};

}  // namespace game
