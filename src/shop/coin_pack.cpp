#include "shop/coin_pack.h"

#include "platform/log.h"
#include "presentation/brisko.h"
#include "state/preferences.h"

namespace game {

bool CoinPack::Buy() {
  brisko_namespace::brisko::click();
  if (!pay_coins) {
    engine::log_warn("coin pack of {} coins has nothing to pay into", coins);
    return false;
  }
  if (gems_price < 0 || coins < 0 || Preferences::total_gems < gems_price) {
    engine::log_debug("coin pack refused: {} gems needed", gems_price);
    return false;
  }
  Preferences::total_gems -= gems_price;
  if (pay_coins(coins)) return true;
  Preferences::total_gems += gems_price;  // nothing took the coins: the gems go back
  engine::log_warn("coin pack of {} coins: the screen to pay into is gone", coins);
  return false;
}

}  // namespace game
