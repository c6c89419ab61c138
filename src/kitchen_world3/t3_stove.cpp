/*
 * Adds pictures to the base stove cycle: raw with the cook timer on placing, cooked with the burn
 * timer when done, burnt at the end.
 */
#include "kitchen_world3/t3_stove.h"

#include "kitchen/cooking_item.h"
#include "kitchen/kitchen_support.h"
#include "kitchen/plate_attach.h"
#include "kitchen_world3/t3_support.h"

namespace game {

// The argument points to a member of CookingItem, so one method serves all three pictures; without
// an item nothing happens.
void T3Stove::show_item(const std::string CookingItem::*picture) {
  CookingItem* item = item_on_stove();
  if (!item) return;
  kitchen::set_sprite(item->gameObject(), item->*picture);
  plate_attach::native_size(item->gameObject());
  kitchen::show_sprite(item->gameObject(), true);
}

void T3Stove::show_timer_pieces(const std::array<std::string, 3>& pictures) {
  for (std::size_t i = 0; i < timer_pieces.size(); ++i) kitchen::set_sprite(timer_pieces[i], pictures[i]);
}

void T3Stove::PlaceOnStove(engine::GameObject& obj) {
  if (!obj.GetComponent<CookingItem>()) return;
  // Goes first, because show_item looks the item up through item_on_stove().
  Stove::PlaceOnStove(obj);
  obj.transform().setLocalScale({1, 1, 1});
  show_item(&CookingItem::rawSprite);
  show_timer_pieces(cook_timer);
}

void T3Stove::cooking_complete() {
  Stove::cooking_complete();
  show_item(&CookingItem::cookedSprite);
  show_timer_pieces(burn_timer);
}

void T3Stove::burning_complete() {
  Stove::burning_complete();
  show_item(&CookingItem::burnSprite);
}

}  // namespace game
