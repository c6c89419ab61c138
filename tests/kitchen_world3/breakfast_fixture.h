#pragma once
// A small level scene for breakfast-kitchen tests: a camera, the order catalogue, a level
// driver that routes but does not run its level-start sequence, and the world-3 kitchen.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "economy/game_products.h"
#include "kitchen/stove.h"
#include "level/restaurant_manager.h"
#include "platform/camera.h"
#include "platform/image.h"
#include "platform/pointer_dispatcher.h"
#include "scenes/world3_kitchen.h"
#include "sim/driver.h"
#include "state/game_manager_old.h"

namespace game::testing {

class BreakfastTest : public ::testing::Test {
 protected:
  void TearDown() override { GameManager_old::Instance().current_table = 0; }

  // Stores the saved values, then loads the kitchen scene.
  void load(std::initializer_list<std::pair<const char*, int>> prefs = {}) {
    for (const auto& [key, value] : prefs) driver.prefs().SetInt(key, value);
    GameManager_old::Instance().current_table = 2;
    driver.runtime().registry().add("BreakfastTest", [](engine::Scene& scene) {
      auto& camera = scene.CreateObject("camera");
      camera.transform().setPosition({0, 0, -10});
      camera.AddComponent<engine::Camera>().orthographicSize = 5;
      scene.CreateObject("GameProducts").AddComponent<GameProducts>();
      auto& rm = scene.CreateObject("restaurant_manager").AddComponent<RestaurantManager>();
      rm.enabled = false;  // routes releases; the level-start sequence is not under test here
      LevelSceneParts parts;
      parts.restaurant_manager = &rm;
      parts.kitchen_root = &scene.CreateObject("kitchen");
      build_world3_kitchen(scene, parts);
    });
    driver.load_scene("BreakfastTest");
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
  template <class T>
  std::size_t count() {
    return driver.find_objects<T>().size();
  }
  std::string picture_of(engine::GameObject& o) {
    const auto* image = o.GetComponent<engine::Image>();
    return image ? image->sprite : std::string();
  }
  bool shown(engine::GameObject& o) {
    const auto* image = o.GetComponent<engine::Image>();
    return o.activeInHierarchy() && image && image->enabled;
  }

  engine::GameObject* item_on(const std::string& stove_name) {
    auto& stove = the<Stove>(stove_name);
    return stove.is_busy ? stove.ItemOnStove.get() : nullptr;
  }
  // A tap on a food source, cooked on the stove it lands on.
  engine::GameObject& cooked(const std::string& source, const std::string& stove_name) {
    driver.tap(&object(source));
    driver.advance(the<Stove>(stove_name).cooking_time + 0.05);
    return *item_on(stove_name);
  }
  // Drags `what` onto `onto` and lets the landing jump and its freeze run out.
  void drop(engine::GameObject& what, engine::GameObject& onto) {
    driver.drag(&what, &onto);
    driver.advance(0.6);
  }

  // Presses on `what` and moves the pointer over `onto`, holding it there.
  void hold_over(engine::GameObject& what, engine::GameObject& onto) {
    const engine::Vec2 from = driver.screen_point_of(what);
    held_at_ = driver.drop_point_of(onto);
    driver.scene().pointer().post(engine::PointerAction::Down, from);
    driver.step(1);
    driver.scene().pointer().post(engine::PointerAction::Move, held_at_);
    driver.step(3);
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
