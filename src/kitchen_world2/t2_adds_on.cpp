/*
 * Sets a topping source up for its upgrade level or locks it, and moves it to the top layer with
 * its picture shown while it is held. Start and both pointer handlers do nothing once placed_ is
 * set. Press and release work as a pair, since the release goes back to the layer and parent that
 * the press stored.
 */
#include "kitchen_world2/t2_adds_on.h"

#include "kitchen/kitchen_support.h"
#include "platform/game_object.h"

namespace game {

void T2AddsOn::Start() {
  // A copy laid on a pizza before its Start must skip this: the upgrade could switch its touch
  // area on again and replace its raw picture.
  if (!placed_) UpgradeItself();
}

void T2AddsOn::UpgradeItself() {
  const ItemRow& r = row().item;
  if (!r.open_at(Preferences::T2Level_Locking)) {
    lock();
    return;
  }
  is_locked = false;
  if (r.open_from > 0) kitchen::enable_area(gameObject(), true);  // a topping always open keeps the scene's area
  unlock(r.level());
}

void T2AddsOn::unlock(int level) {
  const world2::ToppingRow& r = row();
  price = r.item.price_at(level);
  xp = r.item.xp;
  if (r.own_picture_by_level)
    if (auto p = kitchen::picture_for(sp_list, level)) kitchen::set_sprite(gameObject(), *p);
  if (auto p = kitchen::picture_for(back_sp_list, level)) kitchen::set_sprite(back_sp, *p);
}

void T2AddsOn::lock() {
  is_locked = true;
  kitchen::enable_area(gameObject(), false);
  kitchen::set_active(back_sp, false);
  if (row().deactivated_when_locked) gameObject().SetActive(false);
}

void T2AddsOn::on_pointer_down() {
  if (placed_) return;
  save_prev_layer();
  kitchen::show_sprite(gameObject(), true);
  AddOn::on_pointer_down();
  temp = transform().parent();
  if (top_layer_obj) transform().SetParent(top_layer_obj.get(), true);
}

void T2AddsOn::on_pointer_up() {
  if (placed_) return;
  restore_prev_layer();
  kitchen::show_sprite(gameObject(), false);  // the copy is made hidden; a pizza shows it
  AddOn::on_pointer_up();
  transform().SetParent(temp.get(), true);
}

}  // namespace game
