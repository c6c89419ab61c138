// Where a released world-1 kitchen item goes: a table of rows (item kind, condition,
// action), tried from the top; the first row that matches acts.
#include <array>

#include "customers/customer_manager.h"
#include "kitchen/add_on.h"
#include "kitchen/bin.h"
#include "kitchen/burner_manager.h"
#include "kitchen/cooking_item.h"
#include "kitchen/kebab1.h"
#include "kitchen/kebab2.h"
#include "kitchen/order_serving.h"
#include "kitchen/plate_manager.h"
#include "kitchen/stove_manager.h"
#include "level/item_routing.h"
#include "level/restaurant_manager.h"
#include "platform/scene.h"

namespace game {

namespace {

using engine::GameObject;
using Manager = RestaurantManager;

// Three plain function pointers, called in the order kind, condition, action. A condition may read
// components that only its kind guarantees, so a row whose condition uses food() has to be paired
// with cooking_item; otherwise food() would dereference a null pointer.
struct RouteRow {
  bool (*is_kind)(GameObject& item);
  bool (*condition)(Manager& manager, GameObject& item);
  void (*action)(Manager& manager, GameObject& item);
};

// --- kinds --------------------------------------------------------------------------------

bool cooking_item(GameObject& item) { return item.GetComponent<CookingItem>() != nullptr; }
bool servable(GameObject& item) { return item.GetComponent<OrderServing>() != nullptr; }
bool add_on(GameObject& item) { return item.GetComponent<AddOn>() != nullptr; }
bool any_kind(GameObject& /*item*/) { return true; }

// --- conditions ---------------------------------------------------------------------------

const CookingItem& food(GameObject& item) { return *item.GetComponent<CookingItem>(); }

bool always(Manager& /*m*/, GameObject& /*item*/) { return true; }
bool over_bin(Manager& m, GameObject& /*item*/) { return m.bin && m.bin->is_trigger; }
// Evaluated anew for each row that asks: food away from the bin meets it in raw_no_burner and, if
// that row fails, again in cooked_over_burner. Without a burner manager it is false, which leaves
// raw food to the stoves row.
bool free_burner_under(Manager& m) { return m.burner_manager && m.burner_manager->CheckTriggerStates(); }

bool raw_no_burner(Manager& m, GameObject& item) {
  return !free_burner_under(m) && !food(item).isCooked && !food(item).isBurned;
}

bool cooked_over_burner(Manager& m, GameObject& item) {
  return free_burner_under(m) && food(item).isCooked && !food(item).isBurned;
}

// Burnt food fails this and the two conditions above, so away from the bin it is destroyed if
// still tappable and otherwise stays as it is.
bool cooked_skewer(Manager& /*m*/, GameObject& item) {
  const bool skewer = item.GetComponent<Kebab1>() || item.GetComponent<Kebab2>();
  return skewer && food(item).isCooked && !food(item).isBurned;
}

// A copy from a tapped source that no row placed: it is still tappable.
bool unplaced_copy(Manager& /*m*/, GameObject& item) { return food(item).tapp_able; }

// --- actions ------------------------------------------------------------------------------

int price_of(GameObject& item) {
  // The Item price wins when the object has both components; with neither, throwing it away costs
  // 0.
  if (const auto* i = item.GetComponent<Item>()) return i->price;
  if (const auto* s = item.GetComponent<OrderServing>()) return s->price;
  return 0;
}

void throw_away(Manager& m, GameObject& item) { m.ThrowAway(item, price_of(item)); }

void to_stoves(Manager& m, GameObject& item) {
  if (m.stove_manager) {
    m.stove_manager->SendItemDown(item);
  } else {
    item.scene().Destroy(item);
  }
}

// Needs no null check: cooked_over_burner, the condition of its row, has already found
// burner_manager set.
void to_burner(Manager& m, GameObject& item) { m.burner_manager->PlaceOnBurner(item); }

// Without a plate manager a cooked skewer simply stays where it was released.
void to_plates(Manager& m, GameObject& item) {
  if (m.plate_manager) {
    m.plate_manager->SendItemDown(item);
  } else if (add_on(item)) {
    item.scene().Destroy(item);  // a side copy nothing can take
  }
}

void to_customers(Manager& m, GameObject& item) {
  if (m.customer_manager) m.customer_manager->ReceiveItemFromRM(item);
}

void destroy(Manager& /*m*/, GameObject& item) { item.scene().Destroy(item); }
void nothing(Manager& /*m*/, GameObject& /*item*/) {}

// Order decides: a cooked skewer over a burner goes to the burner because that row stands before
// the plates row. Each kind closes with an always row, so food that is also servable or an add-on
// does not fall through to the rows of those kinds.
const std::array<RouteRow, 11> kWorld1Routes{{
    {&cooking_item, &over_bin, &throw_away},
    {&cooking_item, &raw_no_burner, &to_stoves},
    {&cooking_item, &cooked_over_burner, &to_burner},
    {&cooking_item, &cooked_skewer, &to_plates},
    {&cooking_item, &unplaced_copy, &destroy},
    {&cooking_item, &always, &nothing},
    {&servable, &over_bin, &throw_away},
    {&servable, &always, &to_customers},
    {&add_on, &over_bin, &throw_away},
    {&add_on, &always, &to_plates},
    {&any_kind, &always, &nothing},
}};

}  // namespace

void route_world1(RestaurantManager& manager, engine::GameObject& item) {
  for (const RouteRow& row : kWorld1Routes) {
    if (row.is_kind(item) && row.condition(manager, item)) {
      // The scan ends with the action because an action may destroy the item, and a later row
      // would read it again.
      row.action(manager, item);
      return;
    }
  }
}

}  // namespace game
