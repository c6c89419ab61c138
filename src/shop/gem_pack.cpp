/*
 * Sells gems for coins through `trade_pack`, charging the player's total coins.
 */
#include "shop/gem_pack.h"

#include "shop/pack_trade.h"
#include "state/preferences.h"

namespace game {

bool GemPack::Buy() { return trade_pack({"gem", Preferences::total_coins, "coins", coins_price, gems}, pay_gems); }

}  // namespace game
