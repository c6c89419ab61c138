#pragma once
// One offer of the shop's coin page: a number of coins for a number of gems. The gems are
// paid first; with too few gems nothing is bought.
#include "platform/component.h"

namespace game {

class UpgradeUIManager;

class CoinPack : public engine::Component {
 public:
  ENGINE_COMPONENT(CoinPack)
  int gems_price = 0;
  int coins = 0;
  engine::Ref<UpgradeUIManager> upgrade_ui_manager;

  // True when the pack was bought.
  bool Buy();
};

}  // namespace game
