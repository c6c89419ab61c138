/*
 * Runs a side source: upgrading starts its lesson if due, then unlocks or locks it by the level
 * counter. The source's sprite is shown only from press to release, over a bowl whose picture
 * follows the upgrade level.
 */
#include "kitchen_world1/world1_side.h"

#include "economy/game_economy.h"
#include "kitchen/kitchen_support.h"
#include "state/preferences.h"

namespace game {

namespace {

// Without an economy the level is 0, which matches none of the side lessons.
int level_being_played() { return GameEconomy::instance ? GameEconomy::instance->current_level : 0; }

}  // namespace

void World1Side::UpgradeItself() {
  const world1::SideLesson& l = lesson();
  // Salad2, for example, starts its lesson on level 8 while tut_salad2 is 0.
  if (level_being_played() == l.level && *l.flag == 0) StartCoroutine(StartTutorial());
  if (row().open_at(Preferences::Level_Locking)) {
    unlock();
  } else {
    lock();
  }
}

void World1Side::unlock() {
  is_locked = false;
  kitchen::enable_area(gameObject(), true);
  const int level = row().level();
  price = row().price_at(level);
  xp = row().xp;
  if (auto p = kitchen::picture_for(sp_list, level)) kitchen::set_sprite(gameObject(), *p);
  if (auto p = kitchen::picture_for(back_sp_list, level)) kitchen::set_sprite(back_sp, *p);
}

void World1Side::lock() {
  is_locked = true;
  kitchen::enable_area(gameObject(), false);
  if (back_sp) kitchen::show_sprite(*back_sp, false);
}

engine::Routine World1Side::StartTutorial() {
  co_await engine::wait(2.0);
  kitchen::tutorial_play(lesson().id);
}

void World1Side::on_pointer_down() {
  save_prev_layer();
  kitchen::show_sprite(gameObject(), true);
  AddOn::on_pointer_down();
}

void World1Side::on_pointer_up() {
  restore_prev_layer();
  // Hidden before the base release, so a sprite turned on during that release stays visible.
  kitchen::show_sprite(gameObject(), false);
  AddOn::on_pointer_up();
}

}  // namespace game
