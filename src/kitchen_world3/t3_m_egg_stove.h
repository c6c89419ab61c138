#pragma once
// An egg pan: open once "t3_egg_pans_spaces_upgrade" reaches its rank; that level also sets
// how fast it fries and how long a fried egg waits before it burns.
#include "kitchen_world3/t3_stove.h"

namespace game {

class T3MEggStove : public T3Stove {
 public:
  ENGINE_COMPONENT(T3MEggStove)
  void UpgradeItself() override;
};

}  // namespace game
