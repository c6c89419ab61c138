#pragma once
// A screen's read-out of the saved coins, gems and XP: the level maps' top bars (the
// world-selection screen's too) and the upgrade screen's header. Whatever pays the player
// outside a level (a reward button, the prize wheel, an achievement card) redraws the
// read-out of its screen through this, so it need not know which screen it stands on.
#include "platform/component.h"

namespace game {

class TopBar : public engine::Component {
 public:
  // Redraws the read-outs from the saved values.
  virtual void Update_UI() = 0;
};

}  // namespace game
