/*
 * Keeps a burner's lock, touch area and trigger flag. `UpgardeItself` works out the lock at start,
 * the trigger callbacks track cooking items, and `ResetBurner` frees the spot.
 */
#include "kitchen/burner.h"

#include "kitchen/cooking_item.h"
#include "kitchen/kitchen_support.h"
#include "platform/box_area.h"
#include "state/preferences.h"

namespace game {

namespace {

constexpr int kBurnersFromLevel = 4;

bool is_cooking_item(engine::BoxArea& other) { return other.GetComponent<CookingItem>() != nullptr; }

}  // namespace

void Burner::UpgardeItself() {
  // Both conditions must hold: at level 4 with `steamer_update` 1, burner 1 opens and burner 2
  // stays locked.
  is_locked = !(Preferences::Level_Locking >= kBurnersFromLevel && Preferences::steamer_update >= steamer_number);
  kitchen::set_active(lock_sprite, is_locked);
  kitchen::enable_area(gameObject(), !is_locked);
}

void Burner::ResetBurner() {
  is_trigger = false;
  is_free = true;
  kitchen::enable_area(gameObject(), true);
}

void Burner::OnTriggerEnter(engine::BoxArea& other) {
  if (!is_locked && is_cooking_item(other)) is_trigger = true;
}

void Burner::OnTriggerExit(engine::BoxArea& other) {
  if (is_cooking_item(other)) is_trigger = false;
}

}  // namespace game
