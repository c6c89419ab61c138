/*
 * Unlocks, prices and draws a topping source, and lifts and shows it while it is held. Start runs
 * UpgradeItself once, guarded by upgraded_; a direct call to UpgradeItself skips that guard and
 * applies the current level again.
 */
#include "kitchen_world3/t3_topping.h"

#include "kitchen/kitchen_support.h"
#include "kitchen_world3/t3_support.h"

namespace game {

void T3Topping::Start() {
  if (upgraded_) return;
  upgraded_ = true;
  UpgradeItself();
}

int T3Topping::item_level() const { return row().level(); }

void T3Topping::UpgradeItself() {
  if (!row().open_at(t3::level_counter())) {
    is_locked = true;
    if (engine::GameObject* under = dish()) under->SetActive(false);
    kitchen::set_active(back_img, false);
    gameObject().SetActive(false);
    return;
  }
  is_locked = false;
  kitchen::set_active(back_img, true);
  const int level = item_level();
  price = row().price_at(level);
  xp = row().xp;
  show_level(level);
}

void T3Topping::on_pointer_down() {
  AddOn::on_pointer_down();
  // Kept for on_pointer_up, which puts the source back under this parent, so a release relies on
  // the press before it.
  temp = transform().parent();
  if (top_layer_obj) transform().SetParent(top_layer_obj.get(), true);
  kitchen::show_sprite(gameObject(), true);
}

void T3Topping::on_pointer_up() {
  AddOn::on_pointer_up();  // the copy is made while the picture is shown
  transform().SetParent(temp.get(), true);
  kitchen::show_sprite(gameObject(), false);
}

void T3PlateTopping::show_level(int level) {
  kitchen::set_sprite(gameObject(), kitchen::picture_name(sp_list, level));
  kitchen::set_sprite(back_img, kitchen::picture_name(back_img_sp, level));
}

}  // namespace game
