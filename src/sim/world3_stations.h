#pragma once
// The breakfast-kitchen stations a simulated player keeps an eye on, found once per scene.
#include <vector>

#include "platform/ref.h"
#include "sim/driver.h"

namespace game {
class Bin;
class CookingItem;
class Customer;
class Stove;
class T3BreadMaker;
class T3DrinkMaker;
class T3IceCreamMaker;
class T3PieMaker;
class T3Plate;
class T3ServingItem;
class T3Topping;
}  // namespace game

namespace game::sim {

// The fixed objects of a world-3 restaurant. Looking the scene over every time would cost
// more than playing it; the food on stoves is read through the stoves.
struct World3Stations {
  engine::Ref<Bin> bin;  // also tells whether the scene is still the one looked at
  std::vector<engine::Ref<Customer>> customers;
  std::vector<engine::Ref<Stove>> stoves;
  std::vector<engine::Ref<T3Plate>> plates;
  std::vector<engine::Ref<CookingItem>> sources;
  std::vector<engine::Ref<T3Topping>> toppings;
  std::vector<engine::Ref<T3ServingItem>> serving_items;
  engine::Ref<T3BreadMaker> toaster;
  engine::Ref<T3PieMaker> oven;
  engine::Ref<T3DrinkMaker> blender;
  engine::Ref<T3IceCreamMaker> fridge;

  bool current() const { return static_cast<bool>(bin); }
  static World3Stations find(Driver& driver);
};

}  // namespace game::sim
