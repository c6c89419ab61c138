/*
 * Gives a skewer its price, XP and pictures by upgrade level, and after each release either runs
 * the source's lesson step or returns a draggable item to its place.
 */
#include "kitchen_world1/world1_kebab.h"

#include "kitchen/kitchen_support.h"

namespace game {

void World1Kebab::apply_level() {
  const int level = row().level();
  price = row().price_at(level);
  xp = row().xp;
  // A level without a picture leaves the current sprite name in place.
  if (auto p = kitchen::picture_for(raw_sp_list, level)) rawSprite = *p;
  if (auto p = kitchen::picture_for(cook_sp_list, level)) cookedSprite = *p;
  if (auto p = kitchen::picture_for(burn_sp_list, level)) burnSprite = *p;
  if (auto p = kitchen::picture_for(in_plate_sp_list, level)) in_plate_sp = *p;
}

void World1Kebab::UpgradeItself() { apply_level(); }

void World1Kebab::on_pointer_up() {
  // Read before the base release, which can change the item's state.
  const bool source = is_tap_source();
  CookingItem::on_pointer_up();
  if (source) {
    after_source_tap();
  } else if (drag_able) {
    place_on_org_pos();
  }
}

}  // namespace game
