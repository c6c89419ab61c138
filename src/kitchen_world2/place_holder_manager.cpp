/*
 * Assigns pizzas to places: SendPlateDown puts down a new one and registers it with the plate
 * manager, while SendPizzaToPlace moves an existing one off its stove or former place. Both use
 * the first free, unlocked place that fits, in list order, and link the pizza to it.
 */
#include "kitchen_world2/place_holder_manager.h"

#include "kitchen/kitchen_support.h"
#include "kitchen/plate_manager.h"
#include "kitchen/stove.h"
#include "kitchen_world2/t2_pizza_plate.h"
#include "kitchen_world2/t2_place_holder.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace game {

T2PlaceHolder* PlaceHolderManager::first_free_place_for(const T2PizzaPlate& pizza) const {
  for (const auto& ref : placeHolders) {
    T2PlaceHolder* place = ref.get();
    if (place && !place->is_busy && !place->is_locked && place->fits(pizza)) return place;
  }
  return nullptr;
}

void PlaceHolderManager::take(T2PlaceHolder& place, T2PizzaPlate& pizza) {
  place.PlaceOnPosition(pizza.gameObject());
  kitchen::enable_area(place.gameObject(), false);
  // With its area disabled the place may get no exit event, so the flag is cleared by hand.
  place.is_trigger = false;
}

void PlaceHolderManager::SendPlateDown(engine::GameObject& object) {
  auto* pizza = object.GetComponent<T2PizzaPlate>();
  T2PlaceHolder* place = pizza ? first_free_place_for(*pizza) : nullptr;
  if (!place) {
    engine::log_debug("pizza places: no free place for {}", object.name);
    // A new pizza without a place is destroyed, whereas SendPizzaToPlace leaves its pizza
    // untouched.
    scene().Destroy(object);
    return;
  }
  take(*place, *pizza);
  pizza->place_holder = place;
  if (plate_manager) plate_manager->plates.emplace_back(pizza);
}

void PlaceHolderManager::SendPizzaToPlace(engine::GameObject& object) {
  auto* pizza = object.GetComponent<T2PizzaPlate>();
  T2PlaceHolder* place = pizza ? first_free_place_for(*pizza) : nullptr;
  if (!place) return;
  take(*place, *pizza);
  // The former place is released before the link is overwritten, or it would stay taken.
  if (pizza->place_holder && pizza->place_holder.get() != place) pizza->place_holder->release();
  pizza->place_holder = place;
  pizza->original_plate_size = {1, 1, 1};
  // The stove is reset before the reference to it is dropped.
  if (pizza->stovetype) pizza->stovetype->ResetStove();
  pizza->stovetype.reset();
  object.transform().setLocalEulerAngles({0, 0, 0});
}

bool PlaceHolderManager::CheckTriggerState() const {
  for (const auto& ref : placeHolders)
    if (ref && ref->is_trigger && !ref->is_busy) return true;
  return false;
}

}  // namespace game
