#pragma once
// The purchase path of the upgrade screen: checks both currencies, applies the step and
// counts it, or sends the player to the coin shop.
#include "platform/component.h"

namespace game {

class Upgrade;
class UpgradeUIManager;

class UpgradeManager : public engine::Component {
 public:
  ENGINE_COMPONENT(UpgradeManager)
  engine::Ref<UpgradeUIManager> upgrade_ui_manager;

  // True when the step was bought.
  bool ReceiveUpgrade(Upgrade& upgrade_script);
};

}  // namespace game
