/*
 * Runs soup batches: Make_Soop starts a coroutine that blocks the button, fills the timer picture
 * for ready_time seconds and then fills the bowls. UpgradeItself sets the prices, pictures and
 * ready time that the batches use.
 */
#include "kitchen_world2/t2_soop_maker.h"

#include <algorithm>

#include "kitchen/kitchen_support.h"
#include "kitchen_world2/t2_soop.h"
#include "kitchen_world2/world2_item_table.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/tween.h"

namespace game {

void T2SoopMaker::UpgradeItself() {
  // Up to level 20 the maker is switched off and the method ends here, leaving bowls and
  // ready_time as they were.
  if (Preferences::T2Level_Locking <= world2::kSoopAbove) {
    if (auto* button = GetComponent<engine::Button>()) button->enabled = false;
    gameObject().SetActive(false);
    return;
  }
  set_timer(0, false);
  const int level = kitchen::level_of(Preferences::t2_soop_update);
  // Indexes tables of three entries, so the level must be 0 to 2; level 2 gives a price of 13 and
  // a wait of 3 seconds.
  const auto l = static_cast<std::size_t>(level);
  for (const auto& bowl : ready_to_serve_soop) {
    if (!bowl) continue;
    if (auto p = kitchen::picture_for(soop_sp_list, level)) kitchen::set_sprite(bowl->gameObject(), *p);
    bowl->price = world2::kSoopPrice[l];
    bowl->xp = world2::kSideXp;
  }
  if (auto p = kitchen::picture_for(back_sp_list, level)) kitchen::set_sprite(gameObject(), *p);
  ready_time = world2::kSoopReadyTime[l];
}

int T2SoopMaker::bowls_per_batch() const {
  const int space = Preferences::t2_soop_space_update;
  // A space level of 0 gives 1 bowl and 2 gives 3; 5 is still held to 3, and a negative level to
  // 1.
  return std::clamp(space + 1, 1, static_cast<int>(ready_to_serve_soop.size()));
}

void T2SoopMaker::Make_Soop() {
  if (is_locked) return;
  StartCoroutine(batch());
}

engine::Routine T2SoopMaker::batch() {
  // Blocked until the wait is over, so a press cannot start a second batch beside this one.
  set_button(false);
  set_timer(0, true);
  if (auto* image = timer_obj ? timer_obj->GetComponent<engine::Image>() : nullptr)
    engine::tween::fill(*image, 1.0f, ready_time);
  co_await engine::wait(ready_time);
  set_button(true);
  set_timer(0, false);
  // Read after the wait, so a soup-space upgrade bought during the batch already counts. A bowl
  // that is still full is simply filled again.
  const int bowls = bowls_per_batch();
  for (int i = 0; i < bowls; ++i)
    if (auto& bowl = ready_to_serve_soop[static_cast<std::size_t>(i)]) bowl->Fill();
}

void T2SoopMaker::set_button(bool pressable) {
  if (auto* button = GetComponent<engine::Button>()) button->interactable = pressable;
}

void T2SoopMaker::set_timer(float fill, bool visible) {
  if (!timer_obj) return;
  if (auto* image = timer_obj->GetComponent<engine::Image>()) image->fillAmount = fill;
  timer_obj->SetActive(visible);
}

}  // namespace game
