/*
 * Adds the BBQ lesson to the common stove, with the base step run before any tutorial change.
 */
#include "kitchen_world1/stove2.h"

#include "kitchen/kitchen_support.h"
#include "state/preferences.h"

namespace game {

void Stove2::UpgradeItself() {
  // Both conditions must hold: with the counter at 4 and bbqStoveUpdate at 1, stove 1 opens and
  // stove 2 stays locked.
  const bool unlocked = Preferences::Level_Locking > 3 && Preferences::bbqStoveUpdate >= stove_number;
  show_lock(!unlocked);
}

void Stove2::cooking_complete() {
  Stove::cooking_complete();
  if (Preferences::tut_tikkaTap == 1) {
    kitchen::tutorial_off();
    kitchen::tutorial_play("T1_B1");
  }
}

void Stove2::burning_complete() {
  if (Preferences::tut_tikkaDrag == 1) return;  // the lesson's skewer never burns
  Stove::burning_complete();
  if (Preferences::tut_bin == 0) {
    kitchen::tutorial_off();
    kitchen::tutorial_play("BinTut");
  }
}

}  // namespace game
