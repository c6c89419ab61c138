#include "shop/gem_pack.h"

#include "platform/log.h"
#include "presentation/brisko.h"
#include "state/preferences.h"

namespace game {

bool GemPack::Buy() {
  brisko_namespace::brisko::click();
  if (!pay_gems) {
    engine::log_warn("gem pack of {} gems has nothing to pay into", gems);
    return false;
  }
  if (coins_price < 0 || gems < 0 || Preferences::total_coins < coins_price) {
    engine::log_debug("gem pack refused: {} coins needed", coins_price);
    return false;
  }
  Preferences::total_coins -= coins_price;
  if (pay_gems(gems)) return true;
  Preferences::total_coins += coins_price;  // nothing took the gems: the coins go back
  engine::log_warn("gem pack of {} gems: the screen to pay into is gone", gems);
  return false;
}

}  // namespace game
