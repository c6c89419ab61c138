/*
 * Opens the ice cream from its level on, with price, xp and pictures, or switches it off. A press
 * shows the item's own picture and a release hides it again.
 */
#include "kitchen_world2/t2_ice_cream.h"

#include "kitchen/kitchen_support.h"
#include "kitchen_world2/world2_item_table.h"
#include "platform/game_object.h"

namespace game {

void T2IceCream::Start() {
  ReadyToServeItem::Start();
  UpgradeItself();
}

void T2IceCream::UpgradeItself() {
  // The level kIceCreamFrom itself is already open, as only lower ones return here.
  if (Preferences::T2Level_Locking < world2::kIceCreamFrom) {
    kitchen::set_active(Back_Img, false);
    gameObject().SetActive(false);
    return;
  }
  const int level = kitchen::level_of(Preferences::t2_sweet_update);
  price = world2::kIceCreamPrice[static_cast<std::size_t>(level)];
  xp = world2::kSideXp;
  if (auto p = kitchen::picture_for(back_sp_list, level)) kitchen::set_sprite(Back_Img, *p);
  if (auto p = kitchen::picture_for(sp_list, level)) kitchen::set_sprite(gameObject(), *p);
}

void T2IceCream::on_pointer_down() {
  TapDrag::on_pointer_down();
  kitchen::show_sprite(gameObject(), true);
}

void T2IceCream::on_pointer_up() {
  ReadyToServeItem::on_pointer_up();
  // The container in Back_Img is a separate object and stays visible.
  kitchen::show_sprite(gameObject(), false);
}

}  // namespace game
