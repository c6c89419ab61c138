/*
 * Tells World1Plate which objects belong to the BBQ plate, and moves the lesson on after the main
 * item is placed.
 */
#include "kitchen/plate_bbq.h"

#include "kitchen/kebab2.h"
#include "kitchen/kitchen_support.h"
#include "kitchen/plate_manager.h"
#include "kitchen/salad2.h"
#include "kitchen/sause2.h"

namespace game {

bool PlateBBQ::is_own_kind(engine::GameObject& object) const {
  return object.GetComponent<Kebab2>() || object.GetComponent<Salad2>() || object.GetComponent<Sause2>();
}

void PlateBBQ::after_main_placed() {
  // Setting the flag to 2 below makes later placements return here.
  if (Preferences::tut_tikkaDrag != 1) return;
  kitchen::tutorial_off();
  Preferences::tut_tikkaDrag = 2;
  if (plate_manager) plate_manager->Level4Call();
}

}  // namespace game
