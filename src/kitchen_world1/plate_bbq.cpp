/*
 * Ends the drag lesson when a skewer lands on the BBQ plate; moving the flag from 1 to 2 keeps
 * later skewers from repeating it.
 */
#include "kitchen_world1/plate_bbq.h"

#include "kitchen/kitchen_support.h"
#include "kitchen/plate_manager.h"
#include "state/preferences.h"

namespace game {

PlateBBQ::PlateBBQ() : World1Plate(world1::kBbqPlate) {}

void PlateBBQ::after_main_placed() {
  if (Preferences::tut_tikkaDrag != 1) return;
  kitchen::tutorial_off();
  Preferences::tut_tikkaDrag = 2;
  if (plate_manager) plate_manager->Level4Call();
}

}  // namespace game
