#include "upgrades/upgrade_manager.h"

#include "platform/log.h"
#include "rewards/achievment_and_mission_handler.h"
#include "rewards/deeds.h"
#include "state/preferences.h"
#include "upgrades/upgrade.h"
#include "upgrades/upgrade_ui_manager.h"

namespace game {

bool UpgradeManager::ReceiveUpgrade(Upgrade& upgrade_script) {
  // A locked or maxed card keeps the price of a step it no longer offers; never charge it.
  if (!upgrade_script.IsPurchasable()) {
    engine::log_debug("upgrade \"{}\" refused: locked or at its last step", upgrade_script.upgradeItemName);
    return false;
  }
  const bool affordable = Preferences::total_coins >= upgrade_script.coinPrice &&
                          Preferences::total_gems >= upgrade_script.gemPrice;
  if (!affordable) {
    engine::log_debug("upgrade \"{}\" refused: needs {} coins and {} gems", upgrade_script.upgradeItemName,
                      upgrade_script.coinPrice, upgrade_script.gemPrice);
    // Short of gems the player is shown the page that sells them, otherwise the coin page.
    if (upgrade_ui_manager) {
      if (Preferences::total_gems < upgrade_script.gemPrice) upgrade_ui_manager->GemsShop();
      else upgrade_ui_manager->CoinShop();
    }
    return false;
  }
  // The counters take the price that was paid, read before the card moves to its next step.
  const int paid_coins = upgrade_script.coinPrice;
  const int paid_gems = upgrade_script.gemPrice;
  upgrade_script.UpgradeItem();
  upgrade_script.UpdateStatus();
  Preferences::UpgradesTotalCounter += 1;
  if (upgrade_ui_manager) upgrade_ui_manager->UpdateUI_Elements();
  deeds::count(AchievmentAndMissionHandler::Big_investor, paid_coins);
  deeds::count(AchievmentAndMissionHandler::Recognized_Chef, paid_gems);
  return true;
}

}  // namespace game
