#pragma once
// A BBQ stove; usable from world-1 level 4 once the BBQ stove upgrade level reaches its rank.
#include "kitchen/stove.h"

namespace game {

class Stove2 : public Stove {
 public:
  ENGINE_COMPONENT(Stove2)
  void cooking_complete() override;
  void burning_complete() override;
  void UpgradeItself() override;
};

}  // namespace game
