/*
 * Carries out the trade behind both kinds of pack, undoing the payment when delivery fails.
 */
#include "shop/pack_trade.h"

#include "platform/log.h"
#include "presentation/brisko.h"

namespace game {

bool trade_pack(const PackTrade& trade, const std::function<bool(int amount)>& deliver) {
  brisko_namespace::brisko::click();
  if (!deliver) {
    engine::log_warn("{} pack of {} {}s has nothing to pay into", trade.kind, trade.amount, trade.kind);
    return false;
  }
  // Subtracting a negative price would add to the bank. An exact balance is enough: 5 held at
  // price 5 leaves 0.
  if (trade.price < 0 || trade.amount < 0 || trade.bank < trade.price) {
    engine::log_debug("{} pack refused: {} {} needed", trade.kind, trade.price, trade.bank_units);
    return false;
  }
  trade.bank -= trade.price;
  if (deliver(trade.amount)) return true;
  // Adds to the current balance, so any change made during `deliver` is kept.
  trade.bank += trade.price;  // nothing took what was bought: the price goes back
  engine::log_warn("{} pack of {} {}s: the screen to pay into is gone", trade.kind, trade.amount, trade.kind);
  return false;
}

}  // namespace game
