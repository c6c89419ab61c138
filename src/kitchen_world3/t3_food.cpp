/*
 * Gives a stove food the price, XP and pictures of its upgrade level, and ends a release with a
 * click for a tappable source or a return to its place for a draggable item.
 */
#include "kitchen_world3/t3_food.h"

#include "kitchen/kitchen_support.h"
#include "kitchen_world3/t3_support.h"
#include "presentation/brisko.h"

namespace game {

void T3Food::apply_level() {
  const ItemRow& r = row();
  const int level = r.level();
  price = r.price_at(level);
  xp = r.xp;
  // A list with no picture for this level leaves the sprite name already in use.
  if (auto p = kitchen::picture_for(raw_sp_list, level)) rawSprite = *p;
  if (auto p = kitchen::picture_for(cook_sp_list, level)) cookedSprite = *p;
  if (auto p = kitchen::picture_for(burn_sp_list, level)) burnSprite = *p;
  if (auto p = kitchen::picture_for(in_plate_sp_list, level)) in_plate_sp = *p;
}

void T3Food::on_pointer_up() {
  CookingItem::on_pointer_up();
  if (tapp_able) {
    brisko_namespace::brisko::click();
  } else if (drag_able) {
    place_on_org_pos();  // no plate took it
  }
}

}  // namespace game
