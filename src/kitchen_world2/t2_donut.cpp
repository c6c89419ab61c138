/*
 * Locks the donut source or loads its price, xp and pictures for the upgrade level, and ends a
 * release with a click or a return to the old position.
 */
#include "kitchen_world2/t2_donut.h"

#include "kitchen/kitchen_support.h"
#include "kitchen_world2/world2_item_table.h"
#include "presentation/brisko.h"

namespace game {

void T2Donut::UpgradeItself() {
  // The bound itself is still locked; donuts open at the first level above kDonutsAbove.
  is_locked = Preferences::T2Level_Locking <= world2::kDonutsAbove;
  if (is_locked) {
    kitchen::enable_area(gameObject(), false);
    kitchen::set_active(back_img, false);
    return;
  }
  const int level = kitchen::level_of(Preferences::t2_donut_update);
  price = world2::kDonutPrice[static_cast<std::size_t>(level)];
  xp = world2::kSideXp;
  if (auto p = kitchen::picture_for(raw_sp_list, level)) rawSprite = *p;
  if (auto p = kitchen::picture_for(cook_sp_list, level)) cookedSprite = *p;
  if (auto p = kitchen::picture_for(burn_sp_list, level)) burnSprite = *p;
  if (auto p = kitchen::picture_for(in_plate_sp_list, level)) in_plate_sp = *p;
  if (auto p = kitchen::picture_for(back_sp_list, level)) kitchen::set_sprite(back_img, *p);
}

void T2Donut::on_pointer_up() {
  CookingItem::on_pointer_up();
  // tapp_able is tested first, so an object with both flags set only clicks and is not put back.
  if (tapp_able) {
    brisko_namespace::brisko::click();
  } else if (drag_able) {
    place_on_org_pos();  // no plate took it: back onto its fryer
  }
}

}  // namespace game
