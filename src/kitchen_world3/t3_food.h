#pragma once
// What the two breakfast foods cooked on a stove share (the egg on its pan, the pancake on
// its griddle): price, XP and pictures from their upgrade level, and the release that follows
// the cooking-item release with a click sound for a source and a snap back for a cooked item.
#include "kitchen/cooking_item.h"
#include "kitchen_world3/t3_item_table.h"

namespace game {

class T3Food : public CookingItem {
 public:
  void on_pointer_up() override;

 protected:
  virtual const ItemRow& row() const = 0;
  void apply_level();
};

}  // namespace game
