#pragma once
// The BBQ skewer ("tikka" in the lesson keys): cooked on a Stove2, served on a PlateBBQ;
// available from world-1 level 4.
#include "kitchen_world1/world1_kebab.h"

namespace game {

class Kebab2 : public World1Kebab {
 public:
  ENGINE_COMPONENT(Kebab2)
  void UpgradeItself() override;
  engine::Routine StartTutorial();

 protected:
  const ItemRow& row() const override { return world1::kBbq; }
  void after_source_tap() override;
};

}  // namespace game
