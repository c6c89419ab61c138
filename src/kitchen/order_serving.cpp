/*
 * Passes a served object to the restaurant manager, or does nothing without one.
 */
#include "kitchen/order_serving.h"

#include "level/restaurant_manager.h"

namespace game {

void OrderServing::SendToRestaurantManager(engine::GameObject& object) {
  if (restaurant_manager) restaurant_manager->ReceiveItem(object);
}

}  // namespace game
