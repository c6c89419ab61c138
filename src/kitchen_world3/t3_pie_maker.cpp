/*
 * Bakes a batch of pies in one coroutine and hands each finished pie to the item manager. The
 * slots are reusable templates: they show the raw picture during the wait, then each is copied and
 * hidden again. UpgradeItself writes price and XP onto the slots, from which the copies are made.
 */
#include "kitchen_world3/t3_pie_maker.h"

#include "kitchen/item_manager.h"
#include "kitchen/kitchen_support.h"
#include "kitchen/ready_to_serve_item.h"
#include "kitchen_world3/t3_item_table.h"
#include "kitchen_world3/t3_support.h"
#include "platform/button.h"
#include "platform/scene.h"
#include "presentation/sounds_manager.h"

namespace game {

void T3PieMaker::set_button(bool pressable) {
  if (auto* button = GetComponent<engine::Button>()) button->interactable = pressable;
}

void T3PieMaker::UpgradeItself() {
  if (t3::level_counter() < t3::kPiesFrom) {
    set_button(false);
    return;
  }
  set_button(true);
  const int price = t3::kPie.price[static_cast<std::size_t>(kitchen::level_of(Preferences::t3_pie_upgrade))];
  for (const auto& slot : pies) {
    if (!slot) continue;
    slot->price = price;
    slot->xp = t3::kPie.xp;
  }
}

// One pie per open pie plate: slots 0 up to the plate upgrade level.
int T3PieMaker::slots_in_use() const {
  // The level is the index of the last slot in use, so level 1 means slots 0 and 1, a count of 2.
  const int last = kitchen::level_of(Preferences::t3_pie_spaces_upgrade, static_cast<int>(pies.size()) - 1);
  return pies.empty() ? 0 : last + 1;
}

void T3PieMaker::BakePies() {
  if (is_locked) return;
  StartCoroutine(bake());
}

engine::Routine T3PieMaker::bake() {
  if (auto* sounds = SoundsManager::find()) sounds->Pour_Sound();
  kitchen::set_sprite(gameObject(), oven_door_close);
  if (oven_par) oven_par->Play();
  set_button(false);
  // Level and slot count are read once, before the wait, so an upgrade during the bake cannot
  // change which slots the second loop empties.
  const int level = kitchen::level_of(Preferences::t3_pie_upgrade);
  const int slots = slots_in_use();
  for (int i = 0; i < slots; ++i) {
    if (!pies[static_cast<std::size_t>(i)]) continue;
    engine::GameObject& slot = pies[static_cast<std::size_t>(i)]->gameObject();
    kitchen::set_sprite(slot, kitchen::picture_name(pie_sp_list_raw, level));
    kitchen::show_sprite(slot, true);
  }
  co_await engine::wait(ready_time);
  for (int i = 0; i < slots; ++i) {
    if (!pies[static_cast<std::size_t>(i)]) continue;
    engine::GameObject& slot = pies[static_cast<std::size_t>(i)]->gameObject();
    // Copied before the slot is hidden, so the copy starts out visible.
    engine::GameObject& pie = scene().Instantiate(slot, slot.transform().position(), slot.transform().parent());
    kitchen::set_sprite(pie, kitchen::picture_name(pie_sp_list_cook, level));
    kitchen::show_sprite(slot, false);
    if (item_manager) {
      item_manager->SendItemUP(pie);
    } else {
      scene().Destroy(pie);
    }
  }
  set_button(true);
  if (oven_par) oven_par->Stop();
  kitchen::set_sprite(gameObject(), oven_door_open);
  if (auto* sounds = SoundsManager::find()) SoundsManager::stop(sounds->pour);
}

}  // namespace game
