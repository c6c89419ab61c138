#pragma once
// What a player sees of the world-2 restaurant at one moment: seated customers with their
// open orders, the pizzas on places and in ovens, free places and ovens, the donut line, the
// soup bowls, glasses and ice cream, the sources and the bin. Read through the driver, never
// changed.
#include <array>
#include <set>
#include <string>
#include <vector>

#include "platform/ref.h"
#include "sim/driver.h"

namespace game {
class Bin;
class Customer;
class CookingItem;
class OrderServing;
class PlateManager;
class T2AddsOn;
class T2Donut;
class T2PizzaPlate;
class T2PlaceHolder;
class T2PlateDonut;
class T2SoopMaker;
class T2StoveDonut;
class T2StovePizza;
}  // namespace game

namespace game::sim {

// The two pizza shapes, as indices.
enum class Shape { Round = 0, Rect = 1 };
constexpr int kShapes = 2;
// The six toppings, in the order of T2AddsOn::Kind.
constexpr int kToppingKinds = 6;

// The fixed objects of a world-2 restaurant, found once per scene.
struct World2Stations {
  engine::Ref<Bin> bin;  // also tells whether the scene is still the one looked at
  engine::Ref<PlateManager> plate_manager;
  std::vector<engine::Ref<Customer>> customers;
  std::vector<engine::Ref<T2StovePizza>> ovens;
  std::vector<engine::Ref<T2PlaceHolder>> places;
  std::array<engine::Ref<T2PizzaPlate>, kShapes> base_sources;
  std::array<engine::Ref<T2AddsOn>, kToppingKinds> toppings;
  engine::Ref<T2Donut> donut_source;
  std::vector<engine::Ref<T2StoveDonut>> fryers;
  std::vector<engine::Ref<T2PlateDonut>> donut_plates;
  engine::Ref<T2SoopMaker> soup_maker;
  std::vector<engine::Ref<OrderServing>> ready_items;  // bowls, glasses, the ice cream

  bool current() const { return static_cast<bool>(bin); }
  static World2Stations find(Driver& driver);
};

struct SeenGuest {
  Customer* customer;
  float patience;  // bar height, 1 full .. 0 empty
  std::vector<std::string> open_orders;
};

struct SeenPizza {
  T2PizzaPlate* pizza;
  Shape shape;
  std::set<std::string> items;  // component ids, base included
  enum class State { Raw, Baking, Baked, Burnt } state;
  bool in_oven;
  float burn_fill;  // how far the oven's burn countdown has run; 0 on a place
};

struct World2View {
  std::vector<SeenGuest> customers;  // seated and waiting, least patience first
  std::vector<SeenPizza> pizzas;
  std::array<std::vector<T2PlaceHolder*>, kShapes> free_places;
  std::vector<T2StovePizza*> free_ovens;
  std::array<T2PizzaPlate*, kShapes> base_source{};
  std::array<T2AddsOn*, kToppingKinds> topping{};  // open topping sources by kind
  T2Donut* donut_source = nullptr;
  int free_fryers = 0;
  int donuts_frying = 0;
  std::vector<CookingItem*> cooked_donuts;  // on a fryer, not burnt
  std::vector<CookingItem*> burnt_donuts;
  std::vector<T2PlateDonut*> empty_donut_plates;
  std::vector<OrderServing*> ready;  // servable now: full glasses and bowls, donut plates, the ice cream
  engine::GameObject* soup_button = nullptr;  // the soup maker, when a press starts a batch
  Bin* bin = nullptr;

  static World2View look(World2Stations& stations);
};

}  // namespace game::sim
