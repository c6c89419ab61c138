/*
 * Derives what a card shows and charges from the stored level and the world's level. UpdateStatus
 * chooses between the locked, step and maxed displays, and show_step copies the step's values into
 * the base fields that UpgradeItem later charges. UpdateStatus therefore has to run before the
 * first purchase and again after each one, or the card would charge an outdated price.
 */
#include "upgrades/table_upgrade.h"

#include <string>

#include "platform/game_object.h"
#include "state/pref.h"

namespace game {

int TableUpgrade::stored_level() const { return *table_->stored_level; }

// Despite its name, max_level is the lowest world level that opens the card. A world without facts
// counts as level 0.
bool TableUpgrade::world_reached() const { return table_->world_level() >= max_level; }

bool TableUpgrade::IsPurchasable() const { return world_reached() && stored_level() < table_->step_count(); }

void TableUpgrade::UpdateStatus() {
  if (!world_reached()) {
    show_locked();
    return;
  }
  if (item_name_txt) item_name_txt->text = upgradeItemName;
  if (lock_image) lock_image->gameObject().SetActive(false);
  const int level = stored_level();
  // The stored level is the index of the next step. With two steps, 0 and 1 show those rows and 2
  // shows MAX; the range test also keeps a bad saved value from indexing outside the table.
  if (level >= 0 && level < table_->step_count()) {
    upgradeNumber = level;
    show_step(table_->steps[static_cast<std::size_t>(level)]);
  } else {
    show_max();
  }
  // Must follow the branches above, because both set the upgradeNumber that selects the picture.
  show_step_picture();
}

void TableUpgrade::UpgradeItem() {
  // The base charges the prices left by the last show_step, so it needs no table lookup here.
  Upgrade::UpgradeItem();
  const IntPref& key = *table_->stored_level;
  // The cap keeps the stored level at or below the step count. The key is a handle to the saved
  // value, which is why a const reference can still raise it.
  if (key < table_->step_count()) key += 1;
}

void TableUpgrade::show_locked() {
  is_locked = true;
  if (upgrade_button) upgrade_button->interactable = false;
  // Pointers let one loop cover the separate text references without copying them.
  for (const auto* line : {&coins_text, &gems_text, &xp_text, &advantage_text, &quantity_text}) set_line(*line, false);
  if (lock_image) lock_image->gameObject().SetActive(true);
  if (lock_text) lock_text->text = "UNLOCK at Level " + std::to_string(max_level);
}

void TableUpgrade::show_step(const CardStep& step) {
  coinPrice = step.coins;
  gemPrice = step.gems;
  quantity = step.quantity;
  xpIncrease = step.xp;
  is_locked = false;
  if (upgrade_button) upgrade_button->interactable = true;
  for (const auto* line : {&coins_text, &gems_text, &xp_text, &advantage_text, &quantity_text}) set_line(*line, true);
  if (coins_text) coins_text->text = std::to_string(coinPrice);
  if (gems_text) gems_text->text = std::to_string(gemPrice);
  if (xp_text) xp_text->text = "+" + std::to_string(xpIncrease);
  if (advantage_text) advantage_text->text = step.advantage;
  if (quantity_text) quantity_text->text = upgradeItemName + " x " + std::to_string(quantity);
}

void TableUpgrade::show_max() {
  is_locked = false;
  // One past the last step index, so a picture list with an extra entry can show the finished
  // upgrade.
  upgradeNumber = table_->step_count();
  if (upgrade_button) upgrade_button->interactable = false;
  set_line(coins_text, false);
  set_line(gems_text, false);
  for (const auto* line : {&xp_text, &advantage_text, &quantity_text}) {
    set_line(*line, true);
    if (*line) (*line)->text = "MAX";
  }
}

void TableUpgrade::set_line(const engine::Ref<engine::Text>& line, bool visible) {
  if (line) line->gameObject().SetActive(visible);
}

}  // namespace game
