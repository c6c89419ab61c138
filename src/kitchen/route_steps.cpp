/*
 * Supplies the small functions that routing rows are built from: tests on an item's components,
 * conditions on the receivers, and actions that pass the item on. The bin, burner and oven
 * conditions are false when their receiver is not set. The actions treat an unset manager
 * differently: to_stoves destroys the item, to_burner does nothing, and to_plates destroys add-ons
 * only.
 */
#include "kitchen/route_steps.h"

#include "kitchen/add_on.h"
#include "kitchen/bin.h"
#include "kitchen/burner_manager.h"
#include "kitchen/cooking_item.h"
#include "kitchen/order_serving.h"
#include "kitchen/plate_manager.h"
#include "kitchen/stove_manager.h"
#include "level/level_customers.h"
#include "level/restaurant_manager.h"
#include "level/ui_manager.h"
#include "platform/scene.h"

namespace game::route {

bool cooking_item(engine::GameObject& item) { return item.GetComponent<CookingItem>() != nullptr; }
bool servable(engine::GameObject& item) { return item.GetComponent<OrderServing>() != nullptr; }
bool add_on(engine::GameObject& item) { return item.GetComponent<AddOn>() != nullptr; }
bool any_kind(engine::GameObject& /*item*/) { return true; }

bool always(RestaurantManager& /*manager*/, engine::GameObject& /*item*/) { return true; }
bool over_bin(RestaurantManager& m, engine::GameObject& /*item*/) { return m.bin && m.bin->is_trigger; }
bool free_burner_under(RestaurantManager& m) { return m.burner_manager && m.burner_manager->CheckTriggerStates(); }
// True only while a touched stove is not busy; also false when the kitchen's stove rules have no
// touch test.
bool free_oven_under(RestaurantManager& m) { return m.stove_manager && m.stove_manager->CheckStoveTriggerStates(); }

// Item is asked before OrderServing, so its price wins if an object has both. With neither the
// price is 0 and the bin charges nothing.
int price_of(engine::GameObject& item) {
  if (const auto* i = item.GetComponent<Item>()) return i->price;
  if (const auto* s = item.GetComponent<OrderServing>()) return s->price;
  return 0;
}

// The price is read before the bin gets the item. An item priced 5 costs 5 coins even when no bin
// is set.
void throw_away(RestaurantManager& m, engine::GameObject& item) {
  m.ui_manager->SubtractCoins(price_of(item));
  if (m.bin) m.bin->ReceiveItem(item);
}

void to_stoves(RestaurantManager& m, engine::GameObject& item) {
  if (m.stove_manager) {
    m.stove_manager->SendItemDown(item);
  } else {
    item.scene().Destroy(item);
  }
}

void to_burner(RestaurantManager& m, engine::GameObject& item) {
  if (m.burner_manager) m.burner_manager->PlaceOnBurner(item);
}

void to_plates(RestaurantManager& m, engine::GameObject& item) {
  if (m.plate_manager) {
    m.plate_manager->SendItemDown(item);
  } else if (add_on(item)) {
    item.scene().Destroy(item);  // a side copy nothing can take
  }
}

void to_customers(RestaurantManager& m, engine::GameObject& item) {
  m.customer_manager->ReceiveItemFromRM(item);
}

void destroy(RestaurantManager& /*manager*/, engine::GameObject& item) { item.scene().Destroy(item); }
void nothing(RestaurantManager& /*manager*/, engine::GameObject& /*item*/) {}

}  // namespace game::route
