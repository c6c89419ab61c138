/*
 * Chooses a topping's on-plate picture list by the pancake's upgrade level, not the topping's own,
 * which only matters later when an entry is picked from that list.
 */
#include "kitchen_world3/t3_cake_topping.h"

#include "kitchen/kitchen_support.h"
#include "kitchen_world3/t3_support.h"

namespace game {

void T3CakeTopping::use_shape_pictures() {
  switch (kitchen::level_of(Preferences::t3_pan_cake_upgrade)) {
    case 0: plate_sp = plate_sp_shape_1; break;
    case 1: plate_sp = plate_sp_shape_2; break;
    default: plate_sp = plate_sp_shape_3; break;
  }
}

void T3CakeTopping::show_level(int level) {
  T3PlateTopping::show_level(level);
  use_shape_pictures();
}

}  // namespace game
