#pragma once
// One offer of the shop's coin page: a number of coins for a number of gems. The gems are
// paid first; with too few gems nothing is bought. The coins go to whatever the scene wired
// to `pay_coins` (on the upgrade screen, its `AddEarnedCoins`), which says whether it could.
#include <functional>

#include "platform/component.h"

namespace game {

class CoinPack : public engine::Component {
 public:
  ENGINE_COMPONENT(CoinPack)
  int gems_price = 0;
  int coins = 0;
  std::function<bool(int coins)> pay_coins;

  // True when the pack was bought.
  bool Buy();
};

}  // namespace game
