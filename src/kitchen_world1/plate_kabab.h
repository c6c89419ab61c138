#pragma once
// The kebab plate: a kebab, its salad and its sauce.
#include "kitchen_world1/world1_plate.h"

namespace game {

class PlateKabab : public World1Plate {
 public:
  ENGINE_COMPONENT(PlateKabab)
  bool kabab_placed = false;

  PlateKabab();

  bool& main_placed() override { return kabab_placed; }

 protected:
  void after_main_placed() override;
};

}  // namespace game
