#pragma once
// The kebab: cooked on a Stove1, served on a PlateKabab.
#include "kitchen_world1/world1_kebab.h"

namespace game {

class Kebab1 : public World1Kebab {
 public:
  ENGINE_COMPONENT(Kebab1)

 protected:
  const ItemRow& row() const override { return world1::kKebab; }
  void after_source_tap() override;
};

}  // namespace game
