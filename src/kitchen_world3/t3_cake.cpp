/*
 * Hides the pancake until the level that opens pancakes, then applies its upgrade.
 */
#include "kitchen_world3/t3_cake.h"

#include "kitchen_world3/t3_support.h"
#include "platform/game_object.h"

namespace game {

void T3Cake::UpgradeItself() {
  if (t3::level_counter() < t3::kPancakesFrom) {
    gameObject().SetActive(false);
    return;
  }
  apply_level();
}

}  // namespace game
