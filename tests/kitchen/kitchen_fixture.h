#pragma once
// A small level scene for kitchen tests: a camera, a level driver that routes but does not
// run its level-start sequence, and the world-1 kitchen wired to it.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "kitchen/cooking_item.h"
#include "kitchen/stove.h"
#include "level/restaurant_manager.h"
#include "platform/camera.h"
#include "platform/pointer_dispatcher.h"
#include "scenes/world1_kitchen.h"
#include "sim/driver.h"
#include "state/game_manager_old.h"

namespace game::testing {

class KitchenTest : public ::testing::Test {
 protected:
  // Stores the saved values, then loads the kitchen scene.
  void load(std::initializer_list<std::pair<const char*, int>> prefs = {}) {
    for (const auto& [key, value] : prefs) driver.prefs().SetInt(key, value);
    GameManager_old::Instance().current_table = 0;
    driver.runtime().registry().add("KitchenTest", [](engine::Scene& scene) {
      auto& camera = scene.CreateObject("camera");
      camera.transform().setPosition({0, 0, -10});
      camera.AddComponent<engine::Camera>();
      auto& rm = scene.CreateObject("restaurant_manager").AddComponent<RestaurantManager>();
      rm.enabled = false;  // routes releases; the level-start sequence is not under test here
      LevelSceneParts parts;
      parts.restaurant_manager = &rm;
      parts.kitchen_root = &scene.CreateObject("kitchen");
      build_world1_kitchen(scene, parts);
    });
    driver.load_scene("KitchenTest");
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
  Stove& stove(const std::string& name) { return the<Stove>(name); }
  CookingItem* item_on(const std::string& stove_name) {
    Stove& s = stove(stove_name);
    return s.ItemOnStove ? s.ItemOnStove->GetComponent<CookingItem>() : nullptr;
  }
  template <class T>
  std::size_t count() {
    return driver.find_objects<T>().size();
  }

  // A kebab from the source, cooked on the first free kebab stove.
  CookingItem& cooked_kebab(const std::string& stove_name = "kebab_stove_0") {
    driver.tap(&object("kebab_source"));
    driver.advance(stove(stove_name).cooking_time + 0.1);
    return *item_on(stove_name);
  }

  // Presses on `what` and moves the pointer over `onto`, holding it there.
  void hold_over(engine::GameObject& what, engine::GameObject& onto) {
    const engine::Vec2 from = driver.screen_point_of(what);
    const engine::Vec3 to3 = driver.scene().mainCamera()->WorldToScreenPoint(onto.transform().position());
    held_at_ = {to3.x, to3.y};
    driver.scene().pointer().post(engine::PointerAction::Down, from);
    driver.step(1);
    driver.scene().pointer().post(engine::PointerAction::Move, held_at_);
    driver.step(3);
  }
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
