/*
 * Tells World1Plate which objects belong to the kebab plate, and switches the lesson step after a
 * kebab is placed.
 */
#include "kitchen/plate_kabab.h"

#include "kitchen/kebab1.h"
#include "kitchen/kitchen_support.h"
#include "kitchen/salad1.h"
#include "kitchen/sause1.h"

namespace game {

bool PlateKabab::is_own_kind(engine::GameObject& object) const {
  return object.GetComponent<Kebab1>() || object.GetComponent<Salad1>() || object.GetComponent<Sause1>();
}

void PlateKabab::after_main_placed() {
  // The flag is only read here, not advanced.
  if (Preferences::tut_kababDrag != 1) return;
  kitchen::tutorial_off();
  kitchen::tutorial_play("T1_A1");
}

}  // namespace game
