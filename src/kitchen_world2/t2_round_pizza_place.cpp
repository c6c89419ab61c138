/*
 * Seats round pizzas, and no other shape, on a working space that opens by the round-pizza card
 * alone, with no world-2 level to reach.
 */
#include "kitchen_world2/t2_round_pizza_place.h"

#include "kitchen/kitchen_support.h"
#include "kitchen_world2/t2_plate_round_pizza.h"
#include "state/preferences.h"

namespace game {

bool T2RoundPizzaPlace::fits(const T2PizzaPlate& pizza) const { return dynamic_cast<const T2PlateRoundPizza*>(&pizza) != nullptr; }

void T2RoundPizzaPlace::PlaceOnPosition(engine::GameObject& pizza) { seat_shape<T2PlateRoundPizza>(pizza, {235, 200}); }

void T2RoundPizzaPlace::UpgradeItself() {
  // With the card at 1, place 1 is open and place 2 is closed.
  const bool open = Preferences::t2_round_pizza_update >= place_number;
  if (open) kitchen::show_sprite(gameObject(), false);  // an open round place shows no picture of its own
  open_when(open);
}

}  // namespace game
