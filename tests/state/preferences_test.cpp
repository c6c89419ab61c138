/*
 * Runs the saved-game values and the experience rule against the preference store of a test
 * runtime. Each test gets a new fixture, so its runtime and services are built again before the
 * body runs. The static preferences take no store argument, yet they work on the store of that
 * runtime, which is why the tests can write through one side and read through the other.
 */
#include <gtest/gtest.h>

#include "platform/runtime.h"
#include "rewards/achievment_and_mission_handler.h"
#include "rewards/xp_rule.h"
#include "state/preferences.h"

namespace {

using game::AchievmentAndMissionHandler;
using game::Preferences;
using game::XpRule;

struct PreferencesTest : ::testing::Test {
  engine::Runtime runtime{engine::Services::for_tests()};
  engine::PreferenceStore& store() { return *runtime.services().prefs; }
};

TEST_F(PreferencesTest, AFreshInstallReadsEveryDefault) {
  EXPECT_EQ(Preferences::total_coins, 10);
  EXPECT_EQ(Preferences::total_gems, 10);
  EXPECT_EQ(Preferences::MAIN_XP, 1);
  EXPECT_EQ(Preferences::subXP, 10);
  EXPECT_EQ(Preferences::totalXP, 250);
  for (const game::IntPref* lock : {&Preferences::Level_Locking, &Preferences::T2Level_Locking, &Preferences::T3Level_Locking})
    EXPECT_EQ(*lock, 1);
  EXPECT_EQ(Preferences::LevelRattingGetter(7), 0);
  EXPECT_EQ(Preferences::tut_orderServe, 0);
  EXPECT_EQ(Preferences::t2_furncae_update, 0);
  EXPECT_EQ(Preferences::kabab_Update.key(), std::string("kabab_update"));
}

// Starts from the default of 10 coins: adding 5 stores 15, and taking 15 away stores 0. The last
// coin read uses -1 as fallback, so a stored zero can be told from a missing key.
TEST_F(PreferencesTest, WritesGoStraightToTheStore) {
  Preferences::total_coins += 5;
  EXPECT_EQ(store().GetInt("total_coins", 0), 15);
  Preferences::total_coins -= 15;
  Preferences::MAIN_XP = 4;
  EXPECT_EQ(store().GetInt("total_coins", -1), 0);
  EXPECT_EQ(store().GetInt("main_xp", 0), 4);
}

// Uses the same level number with three different values. If two families shared a key, the later
// write would replace the earlier one and a getter would return the wrong rating.
TEST_F(PreferencesTest, TheThreeRatingFamiliesNeverCollide) {
  Preferences::LevelRattingSetter(3, 1);
  Preferences::T2LevelRattingSetter(3, 2);
  Preferences::T3LevelRattingSetter(3, 3);
  EXPECT_EQ(store().GetInt("Level_Rating3", 0), 1);
  EXPECT_EQ(store().GetInt("T2Level_Rating3", 0), 2);
  EXPECT_EQ(store().GetInt("T3_Level_Ratting_Fun3", 0), 3);
  EXPECT_EQ(Preferences::LevelRattingGetter(3), 1);
  EXPECT_EQ(Preferences::T2LevelRattingGetter(3), 2);
  EXPECT_EQ(Preferences::T3LevelRattingGetter(3), 3);
}

// Mixes typed preferences, a counter of another class and a raw string key, because one deletion
// has to clear them all. The typed values must fall back to their defaults at once, without a new
// runtime.
TEST_F(PreferencesTest, DeleteAllRestoresTheDefaults) {
  Preferences::total_coins = 999;
  Preferences::Level_Locking = 12;
  Preferences::LevelRattingSetter(2, 3);
  AchievmentAndMissionHandler::Bad_Day = 7;
  store().SetString("Claimed_Food on Fire", "True");
  store().DeleteAll();
  EXPECT_EQ(Preferences::total_coins, 10);
  EXPECT_EQ(Preferences::Level_Locking, 1);
  EXPECT_EQ(Preferences::LevelRattingGetter(2), 0);
  EXPECT_EQ(AchievmentAndMissionHandler::Bad_Day, 0);
  EXPECT_FALSE(store().HasKey("Claimed_Food on Fire"));
}

// The first row of numbers is the state before the gain, the second the state after it. `claim`
// stands for the return value and for the flags that a level-up sets.
struct XpCase {
  int sub, total, level, gain;
  int want_sub, want_total, want_level;
  bool claim;
};

TEST_F(PreferencesTest, ExperienceLevelsUpAtMostOnceAndCarriesNothingOver) {
  const XpCase cases[] = {
      {10, 250, 1, 240, 0, 350, 2, true},     // a new player reaching level 2
      {200, 250, 1, 300, 0, 350, 2, true},    // no carry-over, one level-up only
      {100, 350, 2, 50, 150, 350, 2, false},  // below the threshold
      {250, 250, 1, 0, 0, 350, 2, true},      // nothing added, threshold already met
      {100, 350, 2, -20, 100, 350, 2, false}, // negative gains add nothing
  };
  // In the first case 10 + 240 = 250 meets the total of 250, so the level becomes 2, the sub value
  // 0 and the total 350. In the second, 500 also gives one level, and the surplus of 250 is
  // dropped.
  for (const auto& c : cases) {
    // Clears the flags of the case before: the third case expects a claim of 0 right after the
    // second has set it to 1.
    store().DeleteAll();
    Preferences::subXP = c.sub;
    Preferences::totalXP = c.total;
    Preferences::MAIN_XP = c.level;
    const bool up = XpRule::Gain(c.gain);
    EXPECT_EQ(up, c.claim) << c.sub << "+" << c.gain;
    EXPECT_EQ(Preferences::subXP, c.want_sub) << c.sub << "+" << c.gain;
    EXPECT_EQ(Preferences::totalXP, c.want_total);
    EXPECT_EQ(Preferences::MAIN_XP, c.want_level);
    EXPECT_EQ(Preferences::ClaimPref, c.claim ? 1 : 0);
    EXPECT_EQ(AchievmentAndMissionHandler::xp_Level_5, c.claim ? 1 : 0);
    EXPECT_EQ(AchievmentAndMissionHandler::xp_Level_15, AchievmentAndMissionHandler::xp_Level_10);
  }
}

}  // namespace
