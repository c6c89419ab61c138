/*
 * Trades gems from the shared Preferences balance for coins on the upgrade screen; every check
 * comes before the first change, so a refusal leaves the balance as it was.
 */
#include "shop/coin_pack.h"

#include "platform/log.h"
#include "presentation/brisko.h"
#include "state/preferences.h"
#include "upgrades/upgrade_ui_manager.h"

namespace game {

bool CoinPack::Buy() {
  brisko_namespace::brisko::click();
  if (!upgrade_ui_manager) {
    engine::log_warn("coin pack of {} coins has no upgrade screen to pay into", coins);
    return false;
  }
  // Negative amounts are refused too: a gems_price of -5 would pass the balance check, and the
  // subtraction would then add 5 gems.
  if (gems_price < 0 || coins < 0 || Preferences::total_gems < gems_price) {
    engine::log_debug("coin pack refused: {} gems needed", gems_price);
    return false;
  }
  Preferences::total_gems -= gems_price;
  upgrade_ui_manager->AddEarnedCoins(coins);
  return true;
}

}  // namespace game
