/*
 * Turns the tutorial off after a tap on the kebab source while tut_kababTap is 1.
 */
#include "kitchen_world1/kebab1.h"

#include "kitchen/kitchen_support.h"
#include "state/preferences.h"

namespace game {

void Kebab1::after_source_tap() {
  if (Preferences::tut_kababTap == 1) kitchen::tutorial_off();
}

}  // namespace game
