/*
 * Passes the toast source's slice counting on to its toaster, if one is linked, and draws the
 * source with the first picture at every level.
 */
#include "kitchen_world3/t3_bread.h"

#include "kitchen/kitchen_support.h"
#include "kitchen_world3/t3_bread_maker.h"
#include "kitchen_world3/t3_support.h"

namespace game {

void T3Bread::show_level(int /*level*/) { kitchen::set_sprite(gameObject(), kitchen::picture_name(sp_list, 0)); }

void T3Bread::ReloadBread() {
  if (BreadMaker) BreadMaker->ReloadBread();
}

void T3Bread::DescreseBreadNumber() {
  if (BreadMaker) BreadMaker->DescreseBreadNumber();
}

}  // namespace game
