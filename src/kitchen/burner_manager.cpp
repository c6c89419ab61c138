/*
 * Picks the first burner in list order that is both touched and free, and moves cooking food there
 * from its stove.
 */
#include "kitchen/burner_manager.h"

#include "kitchen/burner.h"
#include "kitchen/cooking_item.h"
#include "kitchen/kitchen_support.h"

namespace game {

Burner* BurnerManager::first_touched_free() const {
  for (const auto& ref : burners_list) {
    Burner* burner = ref.get();
    if (burner && burner->is_trigger && burner->is_free) return burner;
  }
  return nullptr;
}

bool BurnerManager::CheckTriggerStates() const { return first_touched_free() != nullptr; }

void BurnerManager::PlaceOnBurner(engine::GameObject& item) {
  auto* cooking = item.GetComponent<CookingItem>();
  Burner* burner = first_touched_free();
  if (!cooking || !burner || !cooking->StoveType) return;  // only straight from a stove
  engine::GameObject& spot = burner->gameObject();
  item.transform().SetParent(&spot, true);
  item.transform().setPosition(spot.transform().position());
  cooking->old_position = spot.transform().position();
  cooking->BurnerType = burner;
  // Frees the stove and empties StoveType, so a second call for the same item stops at the check
  // above.
  cooking->ResetStoveType();
  spot.transform().setLocalScale({1, 1, 1});
  burner->is_free = false;
  // Set by hand, because the area is switched off next and the flag must not wait for an exit
  // event. ResetBurner() switches the area on again.
  burner->is_trigger = false;
  kitchen::enable_area(spot, false);
}

}  // namespace game
