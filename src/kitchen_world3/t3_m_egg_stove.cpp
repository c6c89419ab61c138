/*
 * Opens an egg pan once the pan upgrade reaches its stove_number, then loads its two times from
 * kPanTimes.
 */
#include "kitchen_world3/t3_m_egg_stove.h"

#include "kitchen/kitchen_support.h"
#include "kitchen_world3/t3_item_table.h"
#include "kitchen_world3/t3_support.h"
#include "platform/game_object.h"

namespace game {

void T3MEggStove::UpgradeItself() {
  const int pans = Preferences::t3_egg_pans_spaces_upgrade;
  if (pans < stove_number) {
    is_locked = true;
    gameObject().SetActive(false);
    return;
  }
  is_locked = false;
  gameObject().SetActive(true);
  // Level 0 gives 7 seconds of cooking and 7 of burning, level 2 gives 3 and 9.
  const auto level = static_cast<std::size_t>(kitchen::level_of(Preferences::t3_egg_pans_spaces_upgrade));
  const t3::PanTimes& times = t3::kPanTimes[level];
  cooking_time = times.cooking_time;
  burning_time = times.burning_time;
}

}  // namespace game
