#pragma once
// One offer of the shop's gem page: a number of gems for a number of coins. The coins are
// paid first; with too few coins nothing is bought. The gems go to whatever the scene wired
// to `pay_gems` (on the upgrade screen, its `AddEarnedGems`), which says whether it could.
// A gem costs more coins here than the coin page pays for one, so trading back and forth
// only loses.
#include <functional>

#include "platform/component.h"

namespace game {

class GemPack : public engine::Component {
 public:
  ENGINE_COMPONENT(GemPack)
  int coins_price = 0;
  int gems = 0;
  std::function<bool(int gems)> pay_gems;

  // True when the pack was bought.
  bool Buy();
};

}  // namespace game
