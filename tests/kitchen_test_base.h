#pragma once
// What every kitchen test stands on: one world's level scene as the game builds it, its level
// driver routing releases but not running its level-start sequence (no clock, no customers),
// and the looks and presses the tests share.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "level/restaurant_manager.h"
#include "platform/camera.h"
#include "platform/pointer_dispatcher.h"
#include "scenes/level_scene.h"
#include "scenes/world_scenes.h"
#include "sim/driver.h"
#include "state/game_manager_old.h"

namespace game::testing {

class KitchenTestBase : public ::testing::Test {
 protected:
  struct Kitchen {
    const char* scene;  // the test scene's name
    int table;
  };

  void TearDown() override { GameManager_old::Instance().current_table = 0; }

  // Stores the saved values, then loads the kitchen.
  void load_kitchen(const Kitchen& kitchen, std::initializer_list<std::pair<const char*, int>> prefs) {
    for (const auto& [key, value] : prefs) driver.prefs().SetInt(key, value);
    GameManager_old::Instance().current_table = kitchen.table;
    const int table = kitchen.table;
    driver.runtime().registry().add(kitchen.scene, [table](engine::Scene& scene) {
      build_level_scene(scene, *world_facts(table), world_scenes(table)->kitchen);
      // Routes releases; the level-start sequence is not under test here.
      scene.FindObjectOfType<RestaurantManager>()->enabled = false;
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
