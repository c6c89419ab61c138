#pragma once
// What a pack of the shop's coin and gem pages does when bought: its price is paid out of one
// bank first, and with too little in it nothing is bought. `deliver` hands over what was
// bought and says whether anything took it; when nothing did, the price goes back.
#include <functional>
#include <string_view>

#include "state/pref.h"

namespace game {

struct PackTrade {
  std::string_view kind;        // "coin": what the pack gives, for the log
  const IntPref& bank;          // what pays
  std::string_view bank_units;  // "gems"
  int price;
  int amount;
};

// True when the pack was bought.
bool trade_pack(const PackTrade& trade, const std::function<bool(int amount)>& deliver);

}  // namespace game
