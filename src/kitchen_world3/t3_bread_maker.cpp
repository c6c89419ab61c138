/*
 * Keeps the toast source stocked. bread_counter counts the slices taken and also picks the stack
 * picture from the list that UpgradeItself chose. DescreseBreadNumber hides the stack and switches
 * off the source's area after the last slice; toast_batch waits ready_time and then has
 * ReloadBread bring both back.
 */
#include "kitchen_world3/t3_bread_maker.h"

#include "kitchen/add_on.h"
#include "kitchen/kitchen_support.h"
#include "kitchen_world3/t3_item_table.h"
#include "kitchen_world3/t3_support.h"

namespace game {

namespace {

constexpr int kSlicesPerBatch = 3;

}  // namespace

void T3BreadMaker::UpgradeItself() {
  if (!t3::kToast.open_at(t3::level_counter())) {
    is_locked = true;
    gameObject().SetActive(false);
    return;
  }
  is_locked = false;
  const int level = kitchen::level_of(Preferences::t3_bread_upgrade);
  switch (level) {
    case 0: back_img_sp = back_img_sp_lst_1; break;
    case 1: back_img_sp = back_img_sp_lst_2; break;
    default: back_img_sp = back_img_sp_lst_3; break;
  }
  kitchen::set_sprite(back_img, kitchen::picture_name(back_img_sp, 0));
  ready_time = t3::kToastingTime[static_cast<std::size_t>(level)];
}

void T3BreadMaker::DescreseBreadNumber() {
  bread_counter += 1;
  // The first two slices move the stack picture to entries 1 and 2; the third wraps the counter to
  // 0, so the next ReloadBread shows entry 0 and the count starts afresh.
  if (bread_counter >= kSlicesPerBatch) {
    bread_counter = 0;
    kitchen::show_sprite(back_img, false);
    if (egg_bread) kitchen::enable_area(egg_bread->gameObject(), false);
    return;
  }
  kitchen::set_sprite(back_img, kitchen::picture_name(back_img_sp, bread_counter));
}

void T3BreadMaker::ReloadBread() {
  if (egg_bread) kitchen::enable_area(egg_bread->gameObject(), true);
  kitchen::set_sprite(back_img, kitchen::picture_name(back_img_sp, bread_counter));
  kitchen::show_sprite(back_img, true);
}

void T3BreadMaker::Make_Bread() {
  if (is_locked) return;
  StartCoroutine(toast_batch());
}

engine::Routine T3BreadMaker::toast_batch() {
  if (cook_par) cook_par->Play();
  kitchen::show_sprite(toast, false);
  co_await engine::wait(ready_time);
  ReloadBread();
  kitchen::show_sprite(toast, true);
  if (cook_par) cook_par->Stop();
}

}  // namespace game
