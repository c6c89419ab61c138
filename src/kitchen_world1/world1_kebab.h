#pragma once
// What the two world-1 skewers share: price, XP and pictures from their upgrade level, and
// the release that follows the cooking-item release.
#include "kitchen/cooking_item.h"
#include "kitchen_world1/world1_item_table.h"

namespace game {

class World1Kebab : public CookingItem {
 public:
  void on_pointer_up() override;
  void UpgradeItself() override;

 protected:
  virtual const ItemRow& row() const = 0;
  // After a tap on the source: the lesson steps of the dish.
  virtual void after_source_tap() {}
  void apply_level();
};

}  // namespace game
