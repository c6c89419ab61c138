/*
 * Collects references to the restaurant's objects through the driver, then keeps a running list of
 * skewers alongside them. The lists hold references that turn false once their object is
 * destroyed, so readers test each entry before use. Stoves, plates and sides of different classes
 * share a list under their base type, and readers recover the class with a dynamic_cast.
 */
#include "sim/world1_stations.h"

#include <algorithm>

#include "customers/customer.h"
#include "kitchen/bin.h"
#include "kitchen/burner.h"
#include "kitchen/cooking_item.h"
#include "kitchen_world1/bread.h"
#include "kitchen_world1/bread_btn.h"
#include "kitchen_world1/bread_maker.h"
#include "kitchen_world1/coffee.h"
#include "kitchen_world1/plate_bbq.h"
#include "kitchen_world1/plate_kabab.h"
#include "kitchen_world1/salad1.h"
#include "kitchen_world1/salad2.h"
#include "kitchen_world1/sause1.h"
#include "kitchen_world1/sause2.h"
#include "kitchen_world1/stove1.h"
#include "kitchen_world1/stove2.h"

namespace game::sim {

namespace {

template <class T, class Base>
void collect(Driver& driver, std::vector<engine::Ref<Base>>& into) {
  for (T* found : driver.find_objects<T>()) into.emplace_back(static_cast<Base*>(found));
}

}  // namespace

World1Stations World1Stations::find(Driver& driver) {
  World1Stations s;
  s.bin = driver.find_object<Bin>();
  collect<Customer>(driver, s.customers);
  collect<Stove1>(driver, s.stoves);
  collect<Stove2>(driver, s.stoves);
  collect<PlateKabab>(driver, s.plates);
  collect<PlateBBQ>(driver, s.plates);
  // A source is told from a skewer in play by its state during the search: tappable, not draggable
  // and on no stove.
  for (CookingItem* item : driver.find_objects<CookingItem>())
    if (item->tapp_able && !item->drag_able && !item->StoveType) s.sources.emplace_back(item);
  collect<Salad1>(driver, s.sides);
  collect<Sause1>(driver, s.sides);
  collect<Salad2>(driver, s.sides);
  collect<Sause2>(driver, s.sides);
  collect<Burner>(driver, s.burners);
  collect<Coffee>(driver, s.ready_items);
  collect<Bread>(driver, s.ready_items);
  collect<BreadMaker>(driver, s.ovens);
  s.oven_button = driver.find_object<BreadBtn>();
  return s;
}

// A skewer is learnt while it lies on a stove and stays listed after it leaves, which is how one
// on a burner can be found later.
void World1Stations::track_skewers() {
  std::erase_if(skewers, [](const engine::Ref<CookingItem>& ref) { return !ref; });
  for (const auto& ref : stoves) {
    Stove* stove = ref.get();
    CookingItem* item = stove && stove->ItemOnStove ? stove->ItemOnStove->GetComponent<CookingItem>() : nullptr;
    if (!item) continue;
    const bool known = std::any_of(skewers.begin(), skewers.end(), [item](const auto& r) { return r.get() == item; });
    if (!known) skewers.emplace_back(item);
  }
}

}  // namespace game::sim
