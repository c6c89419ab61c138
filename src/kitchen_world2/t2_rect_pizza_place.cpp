/*
 * Seats rect pizzas, and no other shape, on a working space that opens by world-2 level and
 * rect-pizza card.
 */
#include "kitchen_world2/t2_rect_pizza_place.h"

#include "kitchen/kitchen_support.h"
#include "kitchen_world2/t2_plate_rect_pizza.h"
#include "kitchen_world2/world2_item_table.h"

namespace game {

bool T2RectPizzaPlace::fits(const T2PizzaPlate& pizza) const { return dynamic_cast<const T2PlateRectPizza*>(&pizza) != nullptr; }

void T2RectPizzaPlace::PlaceOnPosition(engine::GameObject& pizza) { seat_shape<T2PlateRectPizza>(pizza, {210, 210}); }

void T2RectPizzaPlace::UpgradeItself() {
  // At level 4 with the card at 1, place 1 is open and place 2 stays closed until the card reaches
  // 2.
  const bool open = Preferences::T2Level_Locking > world2::kRectPizzaAbove && Preferences::t2_rect_pizza_update >= place_number;
  open_when(open);
}

}  // namespace game
