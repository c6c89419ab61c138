/*
 * Adds the kebab lesson to the common stove: the base step runs first, then the tutorial changes
 * according to its flag.
 */
#include "kitchen_world1/stove1.h"

#include "kitchen/kitchen_support.h"
#include "state/preferences.h"

namespace game {

// With kababStoveUpdate at 1, stove 1 is open and stove 2 stays locked.
void Stove1::UpgradeItself() { show_lock(Preferences::kababStoveUpdate < stove_number); }

void Stove1::cooking_complete() {
  Stove::cooking_complete();
  if (Preferences::tut_kababTap == 1) {
    kitchen::tutorial_off();
    kitchen::tutorial_play("T1_A1");
  }
}

void Stove1::burning_complete() {
  if (Preferences::tut_kababDrag == 1) return;  // the lesson's kebab never burns
  Stove::burning_complete();
  if (Preferences::tut_bin == 0) {
    kitchen::tutorial_off();
    kitchen::tutorial_play("BinTut");
  }
}

}  // namespace game
