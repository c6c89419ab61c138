/*
 * Sets up one oven from the pie upgrade and bakes its item. UpgradeItself has to run before
 * make_pie, because it sets the lock and the baking time that the routine uses. The routine shows
 * the light and the pie in the oven, waits, then makes the finished item visible and draggable.
 */
#include "kitchen_world1/bread_maker.h"

#include "kitchen/kitchen_support.h"
#include "kitchen/ready_to_serve_item.h"
#include "kitchen_world1/world1_item_table.h"
#include "state/preferences.h"

namespace game {

namespace {

constexpr int kOvensFromLevel = 3;

void set_active(const engine::Ref<ReadyToServeItem>& item, bool active) {
  if (item) item->gameObject().SetActive(active);
}

}  // namespace

void BreadMaker::UpgradeItself() {
  // With PieUpdate 2 at level 5, ovens 1 and 2 are open and oven 3 is locked; at level 2 all of
  // them are locked.
  is_locked = Preferences::PieUpdate < oven_numnber || Preferences::Level_Locking < kOvensFromLevel;
  if (is_locked) {
    set_active(ready_to_serve_pie, false);
  } else {
    kitchen::set_active(lock_sprite, false);
  }
  const int level = kitchen::level_of(Preferences::PieUpdate);
  const world1::MakerRow& row = world1::kMakerRows[static_cast<std::size_t>(level)];
  // If there is no picture for this level the old ones stay, while price, XP and time still
  // change.
  if (auto p = kitchen::picture_for(pie_sp_list, level)) {
    if (ready_to_serve_pie) kitchen::set_sprite(ready_to_serve_pie->gameObject(), *p);
    kitchen::set_sprite(oven_pie, *p);
  }
  if (ready_to_serve_pie) {
    ready_to_serve_pie->price = row.price;
    ready_to_serve_pie->xp = row.xp;
  }
  ready_time = row.ready_time;
}

void BreadMaker::make_pie() { StartCoroutine(make_pie_ready()); }

engine::Routine BreadMaker::make_pie_ready() {
  if (is_locked) {
    set_active(ready_to_serve_pie, false);
    co_return;
  }
  kitchen::set_active(oven_light, true);
  kitchen::set_active(oven_pie, true);
  co_await engine::wait(ready_time);
  if (ready_to_serve_pie) {
    kitchen::show_sprite(ready_to_serve_pie->gameObject(), true);
    ready_to_serve_pie->drag_able = true;
  }
  kitchen::set_active(oven_light, false);
  kitchen::set_active(oven_pie, false);
}

}  // namespace game
