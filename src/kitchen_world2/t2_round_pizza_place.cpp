#include "kitchen_world2/t2_round_pizza_place.h"

#include "kitchen/kitchen_support.h"
#include "kitchen_world2/t2_plate_round_pizza.h"
#include "platform/game_object.h"
#include "state/preferences.h"

namespace game {

namespace {
constexpr engine::Vec2 kPizzaArea{235, 200};
}

bool T2RoundPizzaPlace::fits(const T2PizzaPlate& pizza) const {
  return dynamic_cast<const T2PlateRoundPizza*>(&pizza) != nullptr;
}

void T2RoundPizzaPlace::PlaceOnPosition(engine::GameObject& pizza) {
  if (auto* round = pizza.GetComponent<T2PlateRoundPizza>()) seat(*round, kPizzaArea);
}

void T2RoundPizzaPlace::UpgradeItself() {
  if (Preferences::t2_round_pizza_update >= place_number) {
    is_locked = false;
    kitchen::show_sprite(gameObject(), false);
    kitchen::set_active(lock_obj, false);
    return;
  }
  is_locked = true;
  kitchen::set_active(lock_obj, true);
  gameObject().SetActive(false);
}

}  // namespace game
