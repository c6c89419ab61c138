/*
 * Carries a batch from the press to the serving spots. start_batch launches the make_batch
 * coroutine, which turns the button off, lets the subclass show progress in begin_making, waits
 * ready_time, sends the items out and closes with end_making. apply_level supplies the price,
 * picture and making time that a batch works with.
 */
#include "kitchen_world3/t3_batch_maker.h"

#include "kitchen/kitchen_support.h"
#include "kitchen_world3/t3_item_table.h"
#include "kitchen_world3/t3_serving_item.h"
#include "kitchen_world3/t3_support.h"
#include "platform/button.h"
#include "presentation/sounds_manager.h"

namespace game {

void T3BatchMaker::set_button(bool pressable) {
  if (auto* button = GetComponent<engine::Button>()) button->interactable = pressable;
}

void T3BatchMaker::apply_level(int level, const std::vector<std::string>& item_pictures) {
  const t3::BatchRow& row = t3::kBatchRows[static_cast<std::size_t>(level)];
  for (const auto& item : batch_items()) {
    if (!item) continue;
    item->price = row.price;
    item->xp = t3::kBatchXp;
    kitchen::set_sprite(item->gameObject(), kitchen::picture_name(item_pictures, level));
  }
  ready_time = row.ready_time;
}

int T3BatchMaker::last_item() { return kitchen::level_of(space_key(), static_cast<int>(batch_items().size()) - 1); }

void T3BatchMaker::start_batch() {
  if (is_locked) return;
  StartCoroutine(make_batch());
}

engine::Routine T3BatchMaker::make_batch() {
  making_ = true;
  if (auto* sounds = SoundsManager::find()) sounds->Pour_Sound();
  set_button(false);
  // Read once before the wait, so a space upgrade made meanwhile does not change the running
  // batch.
  const int last = last_item();
  begin_making(last);
  co_await engine::wait(ready_time);
  auto& items = batch_items();
  for (int i = 0; i <= last && i < static_cast<int>(items.size()); ++i) {
    // The cast gives null for an empty slot or an item of another type, and such entries are
    // skipped.
    auto* item = dynamic_cast<T3ServingItem*>(items[static_cast<std::size_t>(i)].get());
    if (item && !item->ready_to_serve) item->come_out();
  }
  end_making();
  if (auto* sounds = SoundsManager::find()) SoundsManager::stop(sounds->pour);
  set_button(true);
  making_ = false;
}

}  // namespace game
