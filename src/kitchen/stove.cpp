/*
 * Runs a cooking spot through two countdowns drawn as the fill of the timer picture. PlaceOnStove
 * starts the cooking one; its completion marks the item cooked and starts the burning one, which
 * ends by marking it burned. Update watches the second and warns once. Pause and resume hold and
 * continue the countdown, and ResetStove frees the spot.
 */
#include "kitchen/stove.h"

#include "kitchen/cooking_item.h"
#include "kitchen/kitchen_support.h"
#include "platform/image.h"
#include "presentation/sounds_manager.h"

namespace game {

namespace {

void play(const engine::Ref<engine::ParticleEffect>& effect) {
  if (effect) effect->Play();
}

void stop(const engine::Ref<engine::ParticleEffect>& effect) {
  if (effect) effect->Stop();
}

}  // namespace

void Stove::Start() {
  set_fill(0);
  show_timer(false);
  UpgradeItself();
}

// A burn countdown running (not paused while its food is held) past the warning share.
void Stove::Update() {
  if (!burn_countdown_ || burn_warned_ || !countdown_.alive() || countdown_.paused() || !timer_obj) return;
  const auto* image = timer_obj->GetComponent<engine::Image>();
  // The fill itself measures progress: it is set to 0 before burning starts and runs to 1, so the
  // warning share holds for any burning_time.
  if (!image || image->fillAmount < kBurnWarningAt) return;
  burn_warned_ = true;
  if (auto* sounds = SoundsManager::find()) SoundsManager::play(sounds->burn_warning);
  kitchen::set_sprite(timer_pieces[2], burn_warning_sp);
}

// Null for an empty stove and also for an object that is not a CookingItem; the completion steps
// then skip the item but still run the timer and effects.
CookingItem* Stove::item_on_stove() const {
  return ItemOnStove ? ItemOnStove->GetComponent<CookingItem>() : nullptr;
}

void Stove::show_lock(bool locked) {
  is_locked = locked;
  kitchen::set_active(lock_sprite, locked);
}

void Stove::set_timer_pieces(const std::array<std::string, 3>& pictures) {
  for (std::size_t i = 0; i < timer_pieces.size(); ++i) kitchen::set_sprite(timer_pieces[i], pictures[i]);
}

void Stove::set_fill(float amount) {
  if (!timer_obj) return;
  if (auto* image = timer_obj->GetComponent<engine::Image>()) image->fillAmount = amount;
}

void Stove::show_timer(bool visible) { kitchen::set_active(timer_obj, visible); }

void Stove::start_countdown(float seconds, void (Stove::*on_done)()) {
  // Ends the previous countdown so that only one drives the fill. Without a timer image no new one
  // starts, and on_done is never called.
  countdown_.cancel();
  burn_countdown_ = on_done == &Stove::burning_complete;
  burn_warned_ = false;
  engine::Image* image = timer_obj ? timer_obj->GetComponent<engine::Image>() : nullptr;
  if (!image) return;
  countdown_ = engine::tween::fill(*image, 1.0f, seconds).on_complete(*this, [this, on_done] { (this->*on_done)(); });
}

void Stove::PlaceOnStove(engine::GameObject& obj) {
  auto* item = obj.GetComponent<CookingItem>();
  if (!item) return;
  ItemOnStove = &obj;
  item->StoveType = this;
  obj.transform().SetParent(&gameObject(), true);
  obj.transform().setLocalPosition(stov_pos);
  // Taken after the move, so it holds the spot on the stove, not the place the item came from.
  item->old_position = obj.transform().position();
  kitchen::set_sprite(obj, item->rawSprite);
  // Food cannot be moved while it cooks; cooking_complete makes it draggable again.
  item->tapp_able = false;
  item->drag_able = false;
  set_timer_pieces(cook_timer);
  show_timer(true);
  play(smoke_par);
  // The fill is not reset here: Start and ResetStove have left it at 0.
  start_countdown(cooking_time, &Stove::cooking_complete);
}

void Stove::cooking_complete() {
  if (auto* sounds = SoundsManager::find()) SoundsManager::play(sounds->item_ready);
  set_fill(0);
  if (CookingItem* item = item_on_stove()) {
    kitchen::set_sprite(item->gameObject(), item->cookedSprite);
    item->isCooked = true;
    item->drag_able = true;
  }
  set_timer_pieces(burn_timer);
  start_countdown(burning_time, &Stove::burning_complete);
}

void Stove::burning_complete() {
  play(burn_par);
  set_fill(0);
  if (CookingItem* item = item_on_stove()) {
    kitchen::set_sprite(item->gameObject(), item->burnSprite);
    item->isBurned = true;
  }
}

void Stove::PauseBurnTimer() {
  countdown_.pause();
  show_timer(false);
  stop(smoke_par);
  stop(burn_par);
}

void Stove::ResumeBurnTimer() {
  const CookingItem* item = item_on_stove();
  // Burnt food has no countdown left to resume, so only the fire comes back.
  if (item && item->isBurned) {
    show_timer(false);
    stop(smoke_par);
    play(burn_par);
    return;
  }
  countdown_.resume();
  show_timer(true);
  play(smoke_par);
}

void Stove::ResetStove() {
  countdown_.cancel();
  burn_countdown_ = false;
  set_fill(0);
  show_timer(false);
  // Lets the stove manager choose this stove again.
  is_busy = false;
  stop(smoke_par);
  stop(burn_par);
}

}  // namespace game
