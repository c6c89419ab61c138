/*
 * Carries out the part of a purchase that cards share, and passes button clicks on to the manager.
 * A click goes to ReceiveUpgrade, which checks the card and the bank and then calls UpgradeItem
 * back.
 */
#include "upgrades/upgrade.h"

#include "platform/log.h"
#include "presentation/brisko.h"
#include "presentation/sounds_manager.h"
#include "rewards/xp_rule.h"
#include "state/preferences.h"
#include "upgrades/upgrade_manager.h"

namespace game {

// Does not check the balance itself, so callers must do that first.
void Upgrade::UpgradeItem() {
  Preferences::total_coins -= coinPrice;
  Preferences::total_gems -= gemPrice;
  XpRule::Gain(xpIncrease);  // adds only a positive amount, but checks for a level-up after any
  if (SoundsManager* sounds = SoundsManager::find()) SoundsManager::play(sounds->upgrade_sound);
}

void Upgrade::ClickUpgrade() {
  brisko_namespace::brisko::click();
  if (!upgrade_manager) {
    engine::log_warn("upgrade card \"{}\" has no upgrade manager", upgradeItemName);
    return;
  }
  upgrade_manager->ReceiveUpgrade(*this);
}

void Upgrade::show_step_picture() {
  if (!itemImage) return;
  // A number outside the list keeps the current picture.
  if (upgradeNumber < 0 || upgradeNumber >= static_cast<int>(upgrade_sprites.size())) return;
  itemImage->sprite = upgrade_sprites[static_cast<std::size_t>(upgradeNumber)];
}

}  // namespace game
