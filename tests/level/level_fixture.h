#pragma once
// A world-1 level opened the way a map's level button opens it, with the level's orders,
// target, patience and clock replaced by the test's own; plus stand-in dishes.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "customers/customer.h"
#include "customers/customer_manager.h"
#include "economy/game_economy.h"
#include "kitchen/order_serving.h"
#include "level/other_ui.h"
#include "level/restaurant_manager.h"
#include "level/target.h"
#include "level/ui_manager.h"
#include "platform/box_area.h"
#include "platform/sprite_renderer.h"
#include "scenes/scene_list.h"
#include "sim/driver.h"
#include "state/game_manager_old.h"

namespace game::testing {

// A servable dish that hands itself to the router when let go, as ready-made items do.
class StandInDish : public OrderServing {
 public:
  ENGINE_COMPONENT(StandInDish)
  int resets = 0;
  void on_pointer_up() override {
    TapDrag::on_pointer_up();
    SendToRestaurantManager(gameObject());
  }
  void Reset() override { ++resets; }
};

struct LevelSetup {
  int level = 2;  // not a lesson level
  std::vector<std::vector<std::string>> orders = {{"T1_A1"}};
  int target = 50;
  int customer_time = 30;
  int level_time = 300;
};

class LevelSceneTest : public ::testing::Test {
 protected:
  void open_level(const LevelSetup& setup, std::initializer_list<std::pair<const char*, int>> prefs = {}) {
    for (const auto& [key, value] : prefs) driver.prefs().SetInt(key, value);
    ASSERT_TRUE(start_level(driver.runtime(), 1, setup.level));
    GameEconomy& economy = *GameEconomy::instance;
    economy.customer_list = setup.orders;
    economy.coins_target = setup.target;
    economy.customer_time = setup.customer_time;
    economy.level_time = setup.level_time;
    driver.step(2);  // the requested load, then Start of everything in it
    ASSERT_EQ(driver.scene().name(), "GamePlay");
  }

  RestaurantManager& rm() { return *driver.find_object<RestaurantManager>(); }
  UIManager& ui() { return *driver.find_object<UIManager>(); }
  Target& target() { return *driver.find_object<Target>(); }
  OtherUI& other_ui() { return *driver.find_object<OtherUI>(); }
  CustomerManager& customers() { return *driver.find_object<CustomerManager>(); }
  Customer& figure(int index) { return *customers().customer_list[static_cast<std::size_t>(index)]; }

  // Runs the level until the figure sits and shows its order (at most `limit` seconds).
  bool wait_until_seated(Customer& customer, double limit = 20) {
    for (double t = 0; t < limit && !customer.waiting(); t += sim::Driver::kFrame) driver.step(1);
    return customer.waiting();
  }

  // A stand-in dish lying on the counter, routed through the level's router when released.
  StandInDish& dish(const std::string& id, int price, int xp, engine::Vec2 area = {1, 1}) {
    engine::GameObject& o = driver.scene().CreateObject("stand_in_" + id + std::to_string(++dishes_));
    o.transform().setPosition({-6.0f, -2.0f, 0});
    auto& sprite = o.AddComponent<engine::SpriteRenderer>();
    sprite.sortingOrder = 25;
    sprite.size = area;
    o.AddComponent<engine::BoxArea>().size = area;
    auto& d = o.AddComponent<StandInDish>();
    d.ID = id;
    d.price = price;
    d.xp = xp;
    d.drag_able = true;
    d.restaurant_manager = &rm();
    driver.step(1);
    return d;
  }

  void serve(StandInDish& d, Customer& c) { driver.drag(&d.gameObject(), &c.gameObject()); }

  sim::Driver driver;

 private:
  int dishes_ = 0;
};

}  // namespace game::testing
