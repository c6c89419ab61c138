#include "kitchen_world2/t2_rect_pizza_place.h"

#include "kitchen/kitchen_support.h"
#include "kitchen_world2/t2_plate_rect_pizza.h"
#include "kitchen_world2/world2_item_table.h"
#include "platform/game_object.h"

namespace game {

namespace {
constexpr engine::Vec2 kPizzaArea{210, 210};
}

bool T2RectPizzaPlace::fits(const T2PizzaPlate& pizza) const {
  return dynamic_cast<const T2PlateRectPizza*>(&pizza) != nullptr;
}

void T2RectPizzaPlace::PlaceOnPosition(engine::GameObject& pizza) {
  if (auto* rect = pizza.GetComponent<T2PlateRectPizza>()) seat(*rect, kPizzaArea);
}

void T2RectPizzaPlace::UpgradeItself() {
  if (Preferences::T2Level_Locking > world2::kRectPizzaAbove && Preferences::t2_rect_pizza_update >= place_number) {
    is_locked = false;
    kitchen::set_active(lock_obj, false);
    return;
  }
  is_locked = true;
  kitchen::set_active(lock_obj, true);
  gameObject().SetActive(false);
}

}  // namespace game
