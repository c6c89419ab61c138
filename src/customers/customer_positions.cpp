/*
 * Records the seat's local position when the component wakes.
 */
#include "customers/customer_positions.h"

#include "platform/game_object.h"

namespace game {

void CustomerPositions::Awake() { position = transform().localPosition(); }

}  // namespace game
