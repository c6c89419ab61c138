#pragma once
// A kebab stove; usable once the kebab stove upgrade level reaches its rank.
#include "kitchen/stove.h"

namespace game {

class Stove1 : public Stove {
 public:
  ENGINE_COMPONENT(Stove1)
  void cooking_complete() override;
  void burning_complete() override;
  void UpgradeItself() override;
};

}  // namespace game
