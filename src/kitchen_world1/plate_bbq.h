#pragma once
// The BBQ plate: a BBQ skewer, its salad and its sauce.
#include "kitchen_world1/world1_plate.h"

namespace game {

class PlateBBQ : public World1Plate {
 public:
  ENGINE_COMPONENT(PlateBBQ)
  bool bbq_placed = false;

  PlateBBQ();

  bool& main_placed() override { return bbq_placed; }

 protected:
  void after_main_placed() override;
};

}  // namespace game
