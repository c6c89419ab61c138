#pragma once
// The BBQ plate sauce source.
#include "kitchen_world1/world1_side.h"

namespace game {

class Sause2 : public World1Side {
 public:
  ENGINE_COMPONENT(Sause2)

 protected:
  const ItemRow& row() const override { return world1::kSause2; }
  const world1::SideLesson& lesson() const override { return world1::kSause2Lesson; }
};

}  // namespace game
