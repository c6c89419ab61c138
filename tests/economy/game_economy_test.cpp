/*
 * Runs the GameEconomy and GameProducts components inside a simulated game and checks what they
 * load, pay out and look up. The fixture builds a scene holding just these two and reaches them
 * through their static instances. Results are read from the components' public fields and from
 * Preferences, while the current table in GameManager_old decides which world's orders are
 * answered.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "economy/game_economy.h"
#include "economy/game_products.h"
#include "sim/driver.h"
#include "state/game_manager_old.h"
#include "state/preferences.h"

namespace {

using game::GameEconomy;
using game::GameProducts;
using game::Preferences;

struct EconomyComponentsTest : ::testing::Test {
  game::sim::Driver driver;
  GameEconomy* economy = nullptr;
  GameProducts* products = nullptr;
  void SetUp() override {
    // The scene must be registered before it is loaded by name, and the instances are read only
    // after the load has created the components.
    driver.runtime().registry().add("economy", [](engine::Scene& s) {
      s.CreateObject("economy").AddComponent<GameEconomy>();
      s.CreateObject("products").AddComponent<GameProducts>();
    });
    driver.load_scene("economy");
    economy = GameEconomy::instance;
    products = GameProducts::instance;
  }
};

TEST_F(EconomyComponentsTest, InitializingALevelTwiceGivesTheSameListNotADoubledOne) {
  ASSERT_NE(economy, nullptr);
  ASSERT_TRUE(economy->initialize_level(0, 1));
  const auto first = economy->customer_list;
  // The address is kept to show that a second initialization refills the same list object, so a
  // reference taken earlier still sees the current customers.
  auto* list_object = &economy->GetCustomerOrderList();
  ASSERT_TRUE(economy->initialize_level(0, 1));
  EXPECT_EQ(economy->customer_list, first);
  EXPECT_EQ(&economy->GetCustomerOrderList(), list_object);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.front(), std::vector<std::string>{"T1_A1"});
  EXPECT_FALSE(economy->initialize_level(0, 41));
  EXPECT_TRUE(economy->customer_list.empty());
}

TEST_F(EconomyComponentsTest, ALevelThatIsNotThereLeavesNothingOfThePreviousLevel) {
  ASSERT_TRUE(economy->initialize_level(0, 5));
  ASSERT_GT(economy->level_time, 0);
  for (const auto& [table, level] : {std::pair{0, 41}, std::pair{0, 0}, std::pair{3, 1}}) {
    SCOPED_TRACE(std::to_string(table) + " " + std::to_string(level));
    // Level 5 is loaded again before each bad request. Without it, the first refusal would leave
    // everything at zero and the later ones would have nothing to clear.
    ASSERT_TRUE(economy->initialize_level(0, 5));
    EXPECT_FALSE(economy->initialize_level(table, level));
    EXPECT_TRUE(economy->customer_list.empty());
    EXPECT_EQ(economy->level_time, 0);
    EXPECT_EQ(economy->coins_target, 0);
    EXPECT_EQ(economy->customer_time, 0);
  }
}

TEST_F(EconomyComponentsTest, ClaimingPaysTheListEntryUpToLevelEightAndKTimesHundredAfter) {
  ASSERT_GE(economy->XpCoinReward.size(), 9u);
  Preferences::MAIN_XP = 8;
  const int coins = Preferences::total_coins, gems = Preferences::total_gems;
  economy->TotalXpReward();
  // The list is zero-based, so level 8 is paid from entry 7.
  EXPECT_EQ(Preferences::total_coins, coins + economy->XpCoinReward[7]);
  EXPECT_EQ(Preferences::total_gems, gems + economy->XpGemReward[7]);
  Preferences::MAIN_XP = 9;
  economy->TotalXpReward();
  // The totals carry on from the first claim, so both payments are expected: entry 7, then 9 x 100
  // = 900 coins and 10 gems.
  EXPECT_EQ(Preferences::total_coins, coins + economy->XpCoinReward[7] + 900);
  EXPECT_EQ(Preferences::total_gems, gems + economy->XpGemReward[7] + 10);
  // Here the argument itself is the index: 8 gives entry 8, the ninth, which the size check above
  // guarantees, and 9 gives 900.
  EXPECT_EQ(economy->next_reward_coins(8), economy->XpCoinReward[8]);
  EXPECT_EQ(economy->next_reward_coins(9), 900);
}

TEST_F(EconomyComponentsTest, TheCatalogueAnswersOnlyForTheWorldBeingPlayed) {
  ASSERT_NE(products, nullptr);
  game::GameManager_old::Instance().current_table = 0;
  ASSERT_NE(products->give_order_details("T1_A1"), nullptr);
  EXPECT_EQ(products->give_order_details("T2_A1"), nullptr);
  EXPECT_EQ(products->GetProductID({"kebab", "plate"}), "T1_A1");
  // A plate alone is part of a dish but no order by itself, so the answer is an empty id.
  EXPECT_EQ(products->GetProductID({"plate"}), "");
  // Switching the table takes effect on the next lookup, without loading the scene again.
  game::GameManager_old::Instance().current_table = 1;
  EXPECT_NE(products->give_order_details("T2_A1"), nullptr);
  EXPECT_EQ(products->give_order_details("T1_A1"), nullptr);
}

TEST_F(EconomyComponentsTest, AComponentPictureFollowsTheUpgradeLevelAtEachCall) {
  game::GameManager_old::Instance().current_table = 0;
  const auto before = products->give_maching_sprite("kebab");
  Preferences::kabab_Update = 1;
  const auto after = products->give_maching_sprite("kebab");
  // Both pictures must exist before they are dereferenced and compared.
  ASSERT_TRUE(before && after);
  EXPECT_NE(*before, *after);
  EXPECT_FALSE(products->give_maching_sprite("cheese"));
}

}  // namespace
