/*
 * Padlocks the griddle until pancakes are open and the space upgrade reaches its stove_number, so
 * one preference opens griddles by rank.
 */
#include "kitchen_world3/t3_cake_stove.h"

#include "kitchen_world3/t3_item_table.h"
#include "kitchen_world3/t3_support.h"

namespace game {

void T3CakeStove::UpgradeItself() {
  const bool open =
      t3::level_counter() >= t3::kPancakesFrom && Preferences::t3_pan_cake_space_upgrade >= stove_number;
  show_lock(!open);
}

}  // namespace game
