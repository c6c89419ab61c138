#include "kitchen_world3/t3_food.h"

#include "kitchen_world3/t3_support.h"
#include "presentation/brisko.h"

namespace game {

void T3Food::apply_level() {
  const t3::ItemRow& r = row();
  const int level = r.level_key ? t3::level(*r.level_key) : 0;
  price = r.price[static_cast<std::size_t>(level)];
  xp = r.xp;
  if (!raw_sp_list.empty()) rawSprite = t3::picture_at(raw_sp_list, level);
  if (!cook_sp_list.empty()) cookedSprite = t3::picture_at(cook_sp_list, level);
  if (!burn_sp_list.empty()) burnSprite = t3::picture_at(burn_sp_list, level);
  if (!in_plate_sp_list.empty()) in_plate_sp = t3::picture_at(in_plate_sp_list, level);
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
