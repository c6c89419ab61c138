#pragma once
// What every kitchen test stands on: a small level scene with one world's kitchen (a camera,
// the order catalogue when the kitchen reads it, a level driver that routes releases but does
// not run its level-start sequence), and the looks and presses the tests share.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "economy/game_products.h"
#include "level/restaurant_manager.h"
#include "platform/camera.h"
#include "platform/pointer_dispatcher.h"
#include "scenes/level_scene_parts.h"
#include "sim/driver.h"
#include "state/game_manager_old.h"

namespace game::testing {

class KitchenTestBase : public ::testing::Test {
 protected:
  struct Kitchen {
    const char* scene;  // the test scene's name
    int table;
    void (*build)(engine::Scene& scene, LevelSceneParts& parts);
    bool catalogue;  // the kitchen names its dishes through the order catalogue
  };

  void TearDown() override { GameManager_old::Instance().current_table = 0; }

  // Stores the saved values, then loads the kitchen.
  void load_kitchen(const Kitchen& kitchen, std::initializer_list<std::pair<const char*, int>> prefs) {
    for (const auto& [key, value] : prefs) driver.prefs().SetInt(key, value);
    GameManager_old::Instance().current_table = kitchen.table;
    const auto build = kitchen.build;
    const bool catalogue = kitchen.catalogue;
    driver.runtime().registry().add(kitchen.scene, [build, catalogue](engine::Scene& scene) {
      auto& camera = scene.CreateObject("camera");
      camera.transform().setPosition({0, 0, -10});
      camera.AddComponent<engine::Camera>();
      if (catalogue) scene.CreateObject("GameProducts").AddComponent<GameProducts>();
      auto& rm = scene.CreateObject("restaurant_manager").AddComponent<RestaurantManager>();
      rm.enabled = false;  // routes releases; the level-start sequence is not under test here
      LevelSceneParts parts;
      parts.restaurant_manager = &rm;
      parts.kitchen_root = &scene.CreateObject("kitchen");
      build(scene, parts);
    });
    driver.load_scene(kitchen.scene);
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

  // Presses on `what` and holds it there.
  void press_and_hold(engine::GameObject& what) {
    held_at_ = driver.screen_point_of(what);
    driver.scene().pointer().post(engine::PointerAction::Down, held_at_);
    driver.step(1);
  }
  // Presses on `what` and moves the pointer to `to` (a screen point), holding it there.
  void hold_at(engine::GameObject& what, engine::Vec2 to) {
    const engine::Vec2 from = driver.screen_point_of(what);
    held_at_ = to;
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
