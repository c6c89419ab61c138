/*
 * Sells coins for gems through `trade_pack`, charging the player's total gems.
 */
#include "shop/coin_pack.h"

#include "shop/pack_trade.h"
#include "state/preferences.h"

namespace game {

bool CoinPack::Buy() { return trade_pack({"coin", Preferences::total_gems, "gems", gems_price, coins}, pay_coins); }

}  // namespace game
