#pragma once
// The pizza kitchen under test, and the looks and moves its tests use.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "kitchen/bin.h"
#include "kitchen/plate_manager.h"
#include "kitchen_world2/t2_pizza_plate.h"
#include "kitchen_world2/t2_stove_pizza.h"
#include "kitchen_test_base.h"
#include "platform/text.h"
#include "scenes/world2_kitchen.h"

namespace game::testing {

class World2KitchenTest : public KitchenTestBase {
 protected:
  static constexpr std::pair<const char*, int> kDefaults[] = {
      {"T2Level_Locking", 50},      {"T2_tutround_pizza_tap", 4},           {"T2_tut_cheese_drag", 3},
      {"T2_tut_round_pizza_drag_stove", 2}, {"T2_tut_round_pizza_drag_customer", 1}, {"T2_tut_drink_drag", 2}};

  // Stores the saved values, then loads the kitchen. Unless given, every world-2 level is
  // open and the pizza lesson is behind the player.
  void load(std::initializer_list<std::pair<const char*, int>> prefs = {}) {
    for (const auto& [key, value] : kDefaults) driver.prefs().SetInt(key, value);
    load_kitchen({"World2KitchenTest", 1}, prefs);
  }

  // The pizzas made so far, in the plate manager's order.
  std::vector<T2PizzaPlate*> pizzas() {
    std::vector<T2PizzaPlate*> found;
    for (const auto& ref : driver.find_object<PlateManager>()->plates)
      if (auto* p = dynamic_cast<T2PizzaPlate*>(ref.get()); p && !p->gameObject().is_destroying()) found.push_back(p);
    return found;
  }
  // Taps a base source; the new pizza, or nullptr when none was made.
  T2PizzaPlate* start_pizza(const std::string& source = "round_pizza_source") {
    const std::size_t before = pizzas().size();
    driver.tap(&object(source));
    driver.step(1);
    const auto now = pizzas();
    return now.size() > before ? now.back() : nullptr;
  }
  void top(T2PizzaPlate& pizza, const std::string& topping) {
    driver.drag(&object(topping + "_source"), &pizza.gameObject());
    driver.step(1);
  }
  // A round pizza with cheese, baked in `oven` and ready to move.
  T2PizzaPlate& baked_pizza(const std::string& oven = "pizza_oven_0") {
    T2PizzaPlate& pizza = *start_pizza();
    top(pizza, "cheese");
    driver.drag(&pizza.gameObject(), &object(oven));
    driver.advance(the<T2StovePizza>(oven).cooking_time + 0.2);
    return pizza;
  }
  std::string bin_text() { return the<Bin>("bin").bin_txt->text; }

};

}  // namespace game::testing
