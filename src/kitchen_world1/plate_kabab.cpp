/*
 * When a kebab lands while tut_kababDrag is 1, replaces the running tutorial with T1_A1 and leaves
 * the flag as it is.
 */
#include "kitchen_world1/plate_kabab.h"

#include "kitchen/kitchen_support.h"
#include "state/preferences.h"

namespace game {

PlateKabab::PlateKabab() : World1Plate(world1::kKebabPlate) {}

void PlateKabab::after_main_placed() {
  if (Preferences::tut_kababDrag != 1) return;
  kitchen::tutorial_off();
  kitchen::tutorial_play("T1_A1");
}

}  // namespace game
