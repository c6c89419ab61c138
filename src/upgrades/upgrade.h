#pragma once
// Base of every upgrade card on the upgrade screens: one stored upgrade level, its price,
// its picture and the card's value lines.
#include <string>
#include <vector>

#include "platform/button.h"
#include "platform/component.h"
#include "platform/image.h"
#include "platform/text.h"

namespace game {

class UpgradeManager;

class Upgrade : public engine::Component {
 public:
  engine::Ref<UpgradeManager> upgrade_manager;
  std::string upgradeItemName;
  std::vector<std::string> upgrade_sprites;
  bool is_locked = true;
  int coinPrice = 0;
  int gemPrice = 0;
  int upgradeNumber = 0;
  int quantity = 0;
  int advantage = 0;
  int xpIncrease = 0;
  int max_level = 0;
  engine::Ref<engine::Image> itemImage;
  engine::Ref<engine::Text> item_name_txt;
  engine::Ref<engine::Button> upgrade_button;
  engine::Ref<engine::Text> xp_text, coins_text, gems_text, quantity_text, advantage_text;
  engine::Ref<engine::Image> lock_image;
  engine::Ref<engine::Text> lock_text;

  // Refreshes the card from the stored level; the base has nothing to show.
  virtual void UpdateStatus() {}
  // Pays the price, grants the XP and plays the upgrade sound; cards add their level step.
  virtual void UpgradeItem();
  // The buy button: click sound, then the purchase path.
  virtual void ClickUpgrade();
  virtual void LoadImages() {}

  // Whether the next step can be bought now (not locked, not at its last step).
  virtual bool IsPurchasable() const { return !is_locked; }

 protected:
  // Shows `upgrade_sprites[upgradeNumber]` when there is such a picture.
  void show_step_picture();
};

}  // namespace game
