#pragma once
// The kebab plate salad source.
#include "kitchen_world1/world1_side.h"

namespace game {

class Salad1 : public World1Side {
 public:
  ENGINE_COMPONENT(Salad1)

 protected:
  const ItemRow& row() const override { return world1::kSalad1; }
  const world1::SideLesson& lesson() const override { return world1::kSalad1Lesson; }
};

}  // namespace game
