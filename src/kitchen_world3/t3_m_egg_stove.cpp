#include "kitchen_world3/t3_m_egg_stove.h"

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
  const t3::PanTimes& times = t3::kPanTimes[static_cast<std::size_t>(t3::clamp_index(pans, 3))];
  cooking_time = times.cooking_time;
  burning_time = times.burning_time;
}

}  // namespace game
