/*
 * Searches the scene once for the objects the world-3 player works with and stores references to
 * them, so that each later look reads known objects instead of searching again.
 */
#include "sim/world3_stations.h"

#include "customers/customer.h"
#include "kitchen/bin.h"
#include "kitchen/cooking_item.h"
#include "kitchen/stove.h"
#include "kitchen_world3/t3_bread_maker.h"
#include "kitchen_world3/t3_drink_maker.h"
#include "kitchen_world3/t3_ice_cream_maker.h"
#include "kitchen_world3/t3_pie_maker.h"
#include "kitchen_world3/t3_plate.h"
#include "kitchen_world3/t3_serving_item.h"
#include "kitchen_world3/t3_topping.h"

namespace game::sim {

namespace {

// Appends in the order the driver returns the objects, which is the order the view later walks
// them in.
template <class T>
void collect(Driver& driver, std::vector<engine::Ref<T>>& into) {
  for (T* found : driver.find_objects<T>()) into.emplace_back(found);
}

}  // namespace

World3Stations World3Stations::find(Driver& driver) {
  World3Stations s;
  s.bin = driver.find_object<Bin>();
  collect(driver, s.customers);
  collect(driver, s.stoves);
  collect(driver, s.plates);
  // Food sources and the food itself share one type. A source can be tapped but not dragged and
  // belongs to no stove, while food on a stove has StoveType set.
  for (CookingItem* item : driver.find_objects<CookingItem>())
    if (item->tapp_able && !item->drag_able && !item->StoveType) s.sources.emplace_back(item);
  collect(driver, s.toppings);
  collect(driver, s.serving_items);
  s.toaster = driver.find_object<T3BreadMaker>();
  s.oven = driver.find_object<T3PieMaker>();
  s.blender = driver.find_object<T3DrinkMaker>();
  s.fridge = driver.find_object<T3IceCreamMaker>();
  return s;
}

}  // namespace game::sim
