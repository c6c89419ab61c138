// What the journey's player bases its choices on: which upgrade helps a lost level most, what a
// level can pay with the kitchen as it is, the gem page when a card lacks only gems, and when
// the kitchen has each station it can have.
#include <gtest/gtest.h>

#include "economy/dish_values.h"
#include "economy/economy_data.h"
#include "platform/runtime.h"
#include "sim/driver.h"
#include "sim/level_runner.h"
#include "sim/save_progress.h"
#include "sim/upgrade_benefits.h"
#include "sim/upgrade_setup.h"
#include "sim/upgrade_shopper.h"
#include "state/preferences.h"
#include "upgrades/daily_special.h"

namespace game::sim::testing {
namespace {

TEST(UpgradeBenefits, CountTheDishesOfTheLevelThatUseWhatACardImproves) {
  Driver driver;  // the level data of the runtime
  // World 1's first lesson: three kebab plates and a coffee.
  EXPECT_EQ(dishes_helped("kabab_update", 0, 1), 3);
  EXPECT_EQ(dishes_helped("kabab_plate_update", 0, 1), 3);
  EXPECT_EQ(dishes_helped("steamer_update", 0, 1), 3);  // it keeps kebabs warm
  EXPECT_EQ(dishes_helped("coffee_update", 0, 1), 1);
  EXPECT_EQ(dishes_helped("bbq_update", 0, 1), 0);
  EXPECT_EQ(dishes_helped("no_such_card", 0, 1), 0);
  EXPECT_EQ(dishes_helped("kabab_update", 1, 1), 0);  // a card of another world
  EXPECT_GT(dishes_helped("t2_cheese_update", 1, 1), 0);
  EXPECT_EQ(dishes_helped("kabab_update", 0, 999), 0);
}

// The most a level's orders pay with the kitchen as it is: what was earned never exceeds it,
// upgrades raise it, and with every upgrade it is what the level data's check counts at most.
TEST(LevelRunner, KnowsWhatTheOrdersPayAtMostWithTheUpgradesBought) {
  for (int world : {1, 2, 3}) {
    SCOPED_TRACE("world " + std::to_string(world));
    int bare = 0;
    for (const char* upgrades : {"none", "all"}) {
      Driver driver;
      set_up_progress_for(driver.prefs(), world, 12);
      apply_upgrade_levels(driver.prefs(), parse_upgrade_setup(upgrades).levels);
      std::string error;
      const LevelResult r = LevelRunner(driver).play({world, 12, &pace_profile(Pace::Expert), 3}, {}, error);
      ASSERT_EQ(error, "");
      EXPECT_GT(r.most_pay, 0);
      EXPECT_LE(r.earned, r.most_pay) << upgrades;
      if (std::string(upgrades) == "none") {
        bare = r.most_pay;
        continue;
      }
      EXPECT_GT(r.most_pay, bare);
      const EconomyData& data = EconomyData::Current();
      const DishValues& values = driver.runtime().global<DishValues>();
      int top = 0;
      for (const auto& customer : data.sheet->level(world - 1, 12)->customers)
        for (const std::string& id : customer) top += *values.most_for(world - 1, *data.catalogue->components_of(world - 1, id));
      EXPECT_EQ(r.most_pay, top);
    }
  }
}

TEST(UpgradeShopper, BuysGemsOnTheGemPageWhenTheCardItCanPayForLacksOnlyGems) {
  Driver driver;
  Preferences::total_coins = 1400;  // the oven's 600 and a pack of 5 gems (800)
  Preferences::total_gems = 6;      // of the oven's 10
  Preferences::t2_cheese_update = Preferences::t2_barrels_update = 2;  // the other cards of 600 are bought
  Preferences::shop_special_day = static_cast<int>(DailySpecial::today());  // today's is sold
  driver.load_scene("T2UpgradeScene");
  UpgradeShopper shopper(driver);
  EXPECT_FALSE(shopper.kitchen_equipped());
  const std::vector<std::string> bought = shopper.buy_here();
  ASSERT_FALSE(bought.empty());
  EXPECT_EQ(bought.front(), "t2_furncae_update");
  EXPECT_EQ(shopper.shop_purchases().gem_packs, 1);
  EXPECT_EQ(shopper.shop_purchases().coins_for_gems, 800);
  EXPECT_EQ(Preferences::t2_furncae_update, 1);
  EXPECT_EQ(Preferences::total_gems, 1);
  EXPECT_EQ(Preferences::total_coins, 0);
}

TEST(UpgradeShopper, TheKitchenIsEquippedOnceEachOpenStationCardHasAStepBought) {
  Driver driver;
  Preferences::T2Level_Locking = 3;  // the oven, the round pizza space and the barrels
  for (const IntPref* key : {&Preferences::t2_furncae_update, &Preferences::t2_round_pizza_update}) *key = 1;
  driver.load_scene("T2UpgradeScene");
  EXPECT_FALSE(UpgradeShopper(driver).kitchen_equipped());
  Preferences::t2_barrels_update = 1;
  driver.load_scene("T2UpgradeScene");
  EXPECT_TRUE(UpgradeShopper(driver).kitchen_equipped());
}

}  // namespace
}  // namespace game::sim::testing
