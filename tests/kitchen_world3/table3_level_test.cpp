// Whole "Table3" levels through the driver: opened as a map's level button opens them, played
// with the pointer, served, collected and decided.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "customers/collect_reward.h"
#include "customers/customer.h"
#include "customers/customer_manager.h"
#include "economy/game_economy.h"
#include "kitchen/bin.h"
#include "kitchen/stove.h"
#include "kitchen_world3/t3_drink.h"
#include "kitchen_world3/t3_drink_maker.h"
#include "kitchen_world3/t3_egg_plate.h"
#include "kitchen_world3/t3_batch_maker.h"
#include "kitchen_world3/t3_serving_item.h"
#include "platform/text.h"
#include "level/restaurant_manager.h"
#include "level/ui_manager.h"
#include "scenes/scene_list.h"
#include "sim/driver.h"
#include "sim/level_runner.h"
#include "sim/save_progress.h"
#include "sim/upgrade_setup.h"
#include "state/preferences.h"

namespace game::testing {
namespace {

class Table3Level : public ::testing::Test {
 protected:
  // Level 2 of world 3 with the test's own orders, target and clock.
  void open(std::vector<std::vector<std::string>> orders, int target, int unlocked = 2) {
    driver.prefs().SetInt("T3Level_Locking", unlocked);
    ASSERT_TRUE(start_level(driver.runtime(), 3, 2));
    GameEconomy& economy = *GameEconomy::instance;
    economy.customer_list = std::move(orders);
    economy.coins_target = target;
    economy.customer_time = 120;
    economy.level_time = 300;
    driver.step(2);  // the requested load, then Start of everything in it
    ASSERT_EQ(driver.scene().name(), "Table3");
  }
  engine::GameObject& object(const std::string& name) { return *driver.find(name); }
  Customer& figure(int index) {
    return *driver.find_object<CustomerManager>()->customer_list[static_cast<std::size_t>(index)];
  }
  RestaurantManager& rm() { return *driver.find_object<RestaurantManager>(); }
  int earnings() { return driver.find_object<UIManager>()->Give_Total_Earnings(); }

  // Runs the level until someone sits and shows `id` (at most `limit` seconds).
  Customer* seated_with(const std::string& id, double limit = 30) {
    for (double t = 0; t < limit; t += sim::Driver::kFrame) {
      for (Customer* c : driver.find_objects<Customer>())
        if (c->waiting() && c->wants(id)) return c;
      driver.step(1);
    }
    return nullptr;
  }
  void collect_coins() {
    for (CollectReward* pile : driver.find_objects<CollectReward>())
      if (pile->gameObject().activeInHierarchy() && pile->customerPosition) driver.tap(&pile->gameObject());
  }

  sim::Driver driver;
};

TEST_F(Table3Level, AnEggPlateAndAShakeServedWinTheLevel) {
  open({{"T3_A1"}, {"T3_D1"}}, 20);
  Customer* egg_eater = seated_with("T3_A1");
  ASSERT_NE(egg_eater, nullptr);
  driver.tap(&object("egg_source"));
  driver.advance(7.1);
  auto& pan = *driver.find("egg_pan_0")->GetComponent<Stove>();
  ASSERT_TRUE(pan.is_busy);
  auto& plate = *driver.find("egg_plate_0")->GetComponent<T3EggPlate>();
  driver.drag(pan.ItemOnStove.get(), &plate.gameObject());
  driver.advance(0.6);
  ASSERT_EQ(plate.ID, "T3_A1");
  driver.drag(&plate.gameObject(), &egg_eater->gameObject());
  EXPECT_EQ(plate.items_list, std::vector<std::string>{"egg_plate"});  // served and emptied

  auto& blender = *driver.find_object<T3DrinkMaker>();
  ASSERT_TRUE(driver.press(&blender.gameObject()));
  Customer* drinker = seated_with("T3_D1");
  ASSERT_NE(drinker, nullptr);
  driver.advance(blender.ready_time + 0.6);
  auto& shake = *driver.find("shake_0")->GetComponent<T3Drink>();
  driver.drag(&shake.gameObject(), &drinker->gameObject());
  EXPECT_FALSE(shake.ready_to_serve);  // back inside the blender

  for (int i = 0; i < 40 && !rm().result_declared; ++i) {
    collect_coins();
    driver.advance(0.5);
  }
  ASSERT_TRUE(rm().result_declared);
  EXPECT_EQ(earnings(), 8 + 9 + 2 * 3);  // both paid with the full-patience tip
  EXPECT_EQ(Preferences::T3Level_Locking, 3);
  EXPECT_EQ(Preferences::T3Level_Rating.get(2), 3);
}

TEST_F(Table3Level, AShakeThrownAwayCostsItsPriceAndGoesBackInside) {
  open({{"T3_D1"}}, 100);
  Customer* drinker = seated_with("T3_D1");
  ASSERT_NE(drinker, nullptr);
  auto& blender = *driver.find_object<T3DrinkMaker>();
  ASSERT_TRUE(driver.press(&blender.gameObject()));
  driver.advance(blender.ready_time + 0.6);
  auto& shake = *driver.find("shake_0")->GetComponent<T3Drink>();
  driver.drag(&shake.gameObject(), &object("bin"));
  EXPECT_FALSE(shake.ready_to_serve);
  EXPECT_EQ(shake.transform().position(), shake.position_in_blender);
  EXPECT_EQ(driver.find("bin_txt")->GetComponent<engine::Text>()->text, "-$9");
  ASSERT_TRUE(driver.press(&blender.gameObject()));
  driver.advance(blender.ready_time + 0.6);
  driver.drag(&shake.gameObject(), &drinker->gameObject());
  EXPECT_TRUE(drinker->is_customer_served);
}

// Held from the first frames of its come-out jump: the jump and the growth end at once, the
// item follows the pointer and is served; let go over nothing, it stands at its own spot.
TEST_F(Table3Level, AShakeOrCupPickedUpMidJumpFollowsThePointerAndIsServed) {
  struct Case {
    const char* maker;
    const char* item;
    const char* order;
  };
  for (const Case& c : {Case{"blender", "shake_0", "T3_D1"}, Case{"fridge", "ice_cream_0", "T3_E1"}}) {
    SCOPED_TRACE(c.item);
    open({{c.order}}, 100, 24);
    Customer* customer = seated_with(c.order);
    ASSERT_NE(customer, nullptr);
    auto& maker = *driver.find(c.maker)->GetComponent<T3BatchMaker>();
    auto& item = *driver.find(c.item)->GetComponent<T3ServingItem>();
    const engine::Vec3 spot = item.serving_spot()->transform().position();
    auto jump_out = [&] {
      ASSERT_TRUE(driver.press(&maker.gameObject()));
      driver.advance(maker.ready_time + 0.02);
      ASSERT_TRUE(item.drag_able);
      ASSERT_NE(item.transform().position(), spot);  // still on its way out
    };

    jump_out();
    driver.drag(&item.gameObject(), &customer->gameObject());
    EXPECT_TRUE(customer->is_customer_served);
    EXPECT_FALSE(item.ready_to_serve);  // taken, back inside its maker

    jump_out();
    driver.drag_to_point(&item.gameObject(), {10, 10});  // a corner where nothing takes it
    driver.advance(0.6);
    EXPECT_EQ(item.transform().position(), spot);
    EXPECT_EQ(item.transform().localScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_TRUE(item.ready_to_serve);
  }
}

// With the kitchen a player has by then: level 30 asks for more than a bare kitchen pays.
TEST_F(Table3Level, TheExpertBotWinsALevelWithEveryLine) {
  sim::set_up_progress_for(driver.prefs(), 3, 30);
  sim::apply_upgrade_levels(driver.prefs(), sim::parse_upgrade_setup("all").levels);
  std::string error;
  const sim::LevelResult result =
      sim::LevelRunner(driver).play({3, 30, &sim::pace_profile(sim::Pace::Expert), 7}, {}, error);
  ASSERT_EQ(error, "");
  EXPECT_TRUE(result.decided);
  EXPECT_TRUE(result.won) << "earned " << result.earned;
}

}  // namespace
}  // namespace game::testing
