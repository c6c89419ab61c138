/*
 * Passes released objects on to the restaurant manager; without one, nothing happens to them.
 */
#include "kitchen/item_manager.h"

#include "level/restaurant_manager.h"

namespace game {

void ItemManager::SendItemUP(engine::GameObject& object) {
  if (restaurant_manager) restaurant_manager->ReceiveItem(object);
}

}  // namespace game
