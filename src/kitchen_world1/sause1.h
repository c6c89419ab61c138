#pragma once
// The kebab plate sauce source.
#include "kitchen_world1/world1_side.h"

namespace game {

class Sause1 : public World1Side {
 public:
  ENGINE_COMPONENT(Sause1)

 protected:
  const ItemRow& row() const override { return world1::kSause1; }
  const world1::SideLesson& lesson() const override { return world1::kSause1Lesson; }
};

}  // namespace game
