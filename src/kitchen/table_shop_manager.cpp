/*
 * Writes the coin total as a whole number and opens the shop by scaling its panel to full size.
 */
#include "kitchen/table_shop_manager.h"

#include <string>

#include "platform/game_object.h"
#include "state/preferences.h"

namespace game {

void TableShopManager::UpdateUI() {
  if (total_coins_txt) total_coins_txt->text = std::to_string(static_cast<int>(Preferences::total_coins));
}

void TableShopManager::Shop_Button() {
  UpdateUI();
  if (shop_panel) shop_panel->transform().setLocalScale({1, 1, 1});
}

}  // namespace game
