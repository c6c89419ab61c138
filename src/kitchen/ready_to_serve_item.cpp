/*
 * Returns a released dish to its pick-up spot, then hands it to the restaurant manager.
 */
#include "kitchen/ready_to_serve_item.h"

#include "platform/game_object.h"

namespace game {

void ReadyToServeItem::Start() { old_position = transform().position(); }

void ReadyToServeItem::on_pointer_up() {
  TapDrag::on_pointer_up();
  place_on_org_pos();
  SendToRestaurantManager(gameObject());
}

}  // namespace game
