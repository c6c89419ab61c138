#pragma once
// The BBQ plate salad source.
#include "kitchen_world1/world1_side.h"

namespace game {

class Salad2 : public World1Side {
 public:
  ENGINE_COMPONENT(Salad2)

 protected:
  const ItemRow& row() const override { return world1::kSalad2; }
  const world1::SideLesson& lesson() const override { return world1::kSalad2Lesson; }
};

}  // namespace game
