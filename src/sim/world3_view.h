#pragma once
// What a player sees of the world-3 restaurant at one moment: seated customers with their
// open orders, pans and griddles with what lies on them, plates, topping sources, the toast
// stack, the oven, the shakes and cups standing ready, the makers and the bin. Read through
// the driver, never changed.
#include <array>
#include <set>
#include <string>
#include <vector>

#include "sim/seen_customers.h"
#include "sim/world3_stations.h"

namespace game::sim {

// A world-3 dish family: three plated lines and two ready-made items.
enum class Dish { Egg = 0, Cake = 1, Pie = 2, Shake = 3, IceCream = 4, None = 5 };
constexpr int kPlatedDishes = 3;
constexpr int kCookedDishes = 2;  // egg and pancake, cooked on stoves

Dish dish_of(const std::vector<std::string>& components);
// The main component id of a plated line ("egg", "cake", "pie").
const char* main_part(Dish dish);

struct World3Plate {
  T3Plate* plate;
  Dish dish;
  std::set<std::string> items;
  bool has_main;
  bool ready;   // draggable with a recognised dish
  bool frozen;  // a side is landing: it cannot be touched now
  std::string id;
};

struct World3Food {
  CookingItem* item;
  Dish dish;
  float burn_fill;  // how far its burn countdown has run
};

struct World3Maker {
  engine::GameObject* button = nullptr;  // nullptr when the maker cannot be used
  bool busy = false;                      // making a batch
  int empty_spots = 0;                    // spots of a batch with nothing standing on them
};

struct World3View {
  std::vector<SeenCustomer> customers;    // seated and waiting, least patience first
  std::vector<World3Plate> plates;        // open, in scene order
  std::vector<World3Food> cooked;         // cooked, not burnt, on a stove
  std::array<int, kCookedDishes> cooking{};
  std::array<int, kCookedDishes> free_stoves{};
  std::vector<CookingItem*> burnt;
  std::array<CookingItem*, kCookedDishes> source{};
  std::vector<T3Topping*> toppings;           // open topping sources
  std::vector<T3ServingItem*> ready_items;    // shakes and cups at their spots
  int toast_slices = 0;                       // slices left at the toast source
  World3Maker toaster, oven, blender, fridge;
  Bin* bin = nullptr;

  static World3View look(const World3Stations& stations);
};

// The component id a topping source adds ("bread", "honey", "cream", ...).
std::string topping_part(const T3Topping& topping);

}  // namespace game::sim
