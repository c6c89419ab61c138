#pragma once
// A small level scene for world-2 kitchen tests: a camera, the order catalogue, a level driver
// that routes but does not run its level-start sequence, and the pizza kitchen wired to it.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "economy/game_products.h"
#include "kitchen/bin.h"
#include "kitchen/plate_manager.h"
#include "kitchen_world2/t2_pizza_plate.h"
#include "kitchen_world2/t2_stove_pizza.h"
#include "state/game_manager_old.h"
#include "level/restaurant_manager.h"
#include "platform/camera.h"
#include "platform/pointer_dispatcher.h"
#include "platform/text.h"
#include "scenes/level_scene_parts.h"
#include "scenes/world2_kitchen.h"
#include "sim/driver.h"

namespace game::testing {

class World2KitchenTest : public ::testing::Test {
 protected:
  static constexpr std::pair<const char*, int> kDefaults[] = {
      {"T2Level_Locking", 50},      {"T2_tutround_pizza_tap", 4},           {"T2_tut_cheese_drag", 3},
      {"T2_tut_round_pizza_drag_stove", 2}, {"T2_tut_round_pizza_drag_customer", 1}, {"T2_tut_drink_drag", 2}};

  // Stores the saved values, then loads the kitchen. Unless given, every world-2 level is
  // open and the pizza lesson is behind the player.
  void load(std::initializer_list<std::pair<const char*, int>> prefs = {}) {
    for (const auto& [key, value] : kDefaults) driver.prefs().SetInt(key, value);
    for (const auto& [key, value] : prefs) driver.prefs().SetInt(key, value);
    GameManager_old::Instance().current_table = 1;
    driver.runtime().registry().add("World2KitchenTest", [](engine::Scene& scene) {
      auto& camera = scene.CreateObject("camera");
      camera.transform().setPosition({0, 0, -10});
      camera.AddComponent<engine::Camera>();
      scene.CreateObject("catalogue").AddComponent<GameProducts>();
      auto& rm = scene.CreateObject("restaurant_manager").AddComponent<RestaurantManager>();
      rm.enabled = false;  // routes releases; the level-start sequence is not under test here
      LevelSceneParts parts;
      parts.restaurant_manager = &rm;
      parts.kitchen_root = &scene.CreateObject("kitchen");
      build_world2_kitchen(scene, parts);
    });
    driver.load_scene("World2KitchenTest");
  }

  engine::GameObject& object(const std::string& name) {
    engine::GameObject* found = driver.find(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  template <class T>
  T& the(const std::string& name) {
    return *object(name).GetComponent<T>();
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

  // Presses on `what` and holds it there.
  void press_and_hold(engine::GameObject& what) {
    held_at_ = driver.screen_point_of(what);
    driver.scene().pointer().post(engine::PointerAction::Down, held_at_);
    driver.step(1);
  }
  void release() {
    driver.scene().pointer().post(engine::PointerAction::Up, held_at_);
    driver.step(1);
  }

  sim::Driver driver;

 private:
  engine::Vec2 held_at_{0, 0};
};

}  // namespace game::testing
