/*
 * Starts up to three ovens with one press and shows the oven door closed while they bake. Presses
 * do nothing until the level is past kPiesAfterLevel.
 */
#include "kitchen_world1/bread_btn.h"

#include "kitchen/kitchen_support.h"
#include "kitchen_world1/bread_maker.h"
#include "kitchen_world1/world1_item_table.h"
#include "state/preferences.h"

namespace game {

namespace {

void bake(const engine::Ref<BreadMaker>& maker) {
  if (maker) maker->make_pie();
}

}  // namespace

void BreadBtn::Start() {
  if (Preferences::Level_Locking > world1::kPiesAfterLevel && Preferences::tut_pie == 0) {
    kitchen::tutorial_off();
    kitchen::tutorial_play("T1_D1");
  }
}

engine::Routine BreadBtn::make_pies() {
  if (Preferences::Level_Locking <= world1::kPiesAfterLevel) co_return;
  if (Preferences::tut_pie == 1) kitchen::tutorial_off();
  kitchen::set_active(door_close, true);
  kitchen::set_active(door_open, false);
  bake(maker_1);
  bake(maker_2);
  bake(maker_3);
  // The makers take ready_time from the same upgrade level, so the first one's time serves for the
  // shared door.
  co_await engine::wait(maker_1 ? maker_1->ready_time : 0.0);
  kitchen::set_active(door_close, false);
  kitchen::set_active(door_open, true);
}

}  // namespace game
