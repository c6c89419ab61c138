/*
 * Locks the fridge while the level counter is below 24, otherwise passes on the upgrade level with
 * the cup pictures, and switches door, particles and cups as a batch starts and ends.
 */
#include "kitchen_world3/t3_ice_cream_maker.h"

#include "kitchen/kitchen_support.h"
#include "kitchen/ready_to_serve_item.h"
#include "kitchen_world3/t3_item_table.h"
#include "kitchen_world3/t3_support.h"

namespace game {

void T3IceCreamMaker::UpgradeItself() {
  if (t3::level_counter() < t3::kFridgeFrom) {
    is_locked = true;
    set_button(false);
    return;
  }
  is_locked = false;
  apply_level(kitchen::level_of(Preferences::t3_ice_cream_upgrade), ice_cream_sp_list);
}

// The cups of the batch show, small, inside the fridge while it makes them.
void T3IceCreamMaker::begin_making(int last_item) {
  kitchen::set_sprite(gameObject(), door_close);
  if (fridge_par) fridge_par->Play();
  // last_item is an index and is included, so 1 shows cups 0 and 1; empty references are skipped.
  for (int i = 0; i <= last_item && i < static_cast<int>(ready_to_serve_ice_cream.size()); ++i)
    if (const auto& cup = ready_to_serve_ice_cream[static_cast<std::size_t>(i)]) kitchen::show_sprite(cup->gameObject(), true);
}

void T3IceCreamMaker::end_making() {
  kitchen::set_sprite(gameObject(), door_open);
  if (fridge_par) fridge_par->Stop();
}

}  // namespace game
