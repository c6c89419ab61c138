/*
 * Checks what a level's earnings turn into when it ends: stars, rating, unlocked level, banked
 * coins, dialog and counters. Most tests open a level without orders and add coins straight to the
 * earnings, so the level decides itself soon after the opening; where customers or a lesson would
 * hold it back, TimesUp forces the decision. The outcome is then read from the saved preferences
 * and the result dialogs.
 */
#include "level/level_complete.h"
#include "level/level_fixture.h"
#include "state/preferences.h"

namespace game::testing {
namespace {

// One finished level: surplus is what was earned above the target, the two "before" values are
// what was saved earlier, and the "want" values are expected afterwards.
struct WinCase {
  int level;
  int surplus;
  int locking_before;
  int rating_before;
  int want_rating;
  float want_star_fill;
  int want_locking;
};

// Test names and listings read "Level5Surplus19" rather than the case's bytes.
std::string case_name(const WinCase& c) {
  return "Level" + std::to_string(c.level) + "Surplus" + std::to_string(c.surplus) + "Unlocked" +
         std::to_string(c.locking_before) + "Rated" + std::to_string(c.rating_before);
}
void PrintTo(const WinCase& c, std::ostream* out) { *out << case_name(c); }

class WinTest : public LevelSceneTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(WinTest, StarsRatingUnlockAndBank) {
  const WinCase c = GetParam();
  constexpr int kTarget = 60;
  open_level({.level = c.level, .orders = {}, .target = kTarget}, {{"Level_Locking", c.locking_before}});
  // Set before the level is decided, so the result has an older rating to compare with.
  Preferences::Level_Rating.set(c.level, c.rating_before);
  const int bank_before = Preferences::total_coins;
  // Five of the coins are tips, but they count towards the total: a surplus of 19 adds 74 and 5,
  // which makes 79 against the target of 60.
  ui().AddCoins(kTarget + c.surplus - 5, 5);
  driver.advance(2.1);  // the first call finds no customer and decides
  rm().TimesUp();        // level 4 waits for its lesson instead: the clock decides it
  driver.advance(0.4);   // the dialog pops in
  EXPECT_TRUE(rm().result_declared);
  EXPECT_EQ(Preferences::Level_Rating.get(c.level), c.want_rating);
  EXPECT_EQ(Preferences::Level_Locking, c.want_locking);
  EXPECT_EQ(Preferences::total_coins, bank_before + kTarget + c.surplus);
  // The dialog shows this run's stars, not the saved rating: level 6 rated 3 before and won with
  // no surplus fills 0.3 while its rating stays 3.
  EXPECT_FLOAT_EQ(driver.find_object<LevelComplete>()->starts_to_be_filled->fillAmount, c.want_star_fill);
  EXPECT_EQ(driver.find("level_complete_dialogue")->transform().localScale(), (engine::Vec3{1, 1, 1}));
  EXPECT_EQ(driver.find_object<LevelComplete>()->comp_tip->text, "5");
}

// At a target of 60, a surplus of 19 still earns one star, 20 earns the second and 40 the third.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, WinTest,
    ::testing::Values(WinCase{5, 0, 5, 0, 1, 0.3f, 6},      // exactly the target
                      WinCase{5, 19, 5, 0, 1, 0.3f, 6},     //
                      WinCase{5, 20, 5, 0, 2, 0.65f, 6},    //
                      WinCase{5, 40, 5, 0, 3, 1.0f, 6},     //
                      WinCase{3, 0, 3, 0, 3, 1.0f, 4},      // early levels: full stars
                      WinCase{4, 0, 4, 0, 1, 0.3f, 5},      //
                      WinCase{40, 40, 40, 0, 3, 1.0f, 40},  // the last level unlocks nothing
                      WinCase{5, 0, 9, 0, 1, 0.3f, 9},      // an old level unlocks nothing
                      WinCase{6, 0, 9, 3, 3, 0.3f, 9}),     // a weaker replay keeps the rating
    [](const auto& param_info) { return case_name(param_info.param); });

TEST_F(LevelSceneTest, EarningsBelowTargetFailWithoutBankingOrUnlocking) {
  open_level({.level = 5, .orders = {}, .target = 60}, {{"Level_Locking", 5}});
  const int bank_before = Preferences::total_coins;
  // One coin short of the target, the closest an attempt can come and still fail.
  ui().AddCoins(59, 0);
  driver.advance(2.5);
  EXPECT_EQ(driver.find("level_failed_dialogue")->transform().localScale(), (engine::Vec3{1, 1, 1}));
  EXPECT_EQ(driver.find_object<LevelComplete>()->fail_achived->text, "59");
  EXPECT_EQ(driver.find_object<LevelComplete>()->fail_target->text, "60");
  EXPECT_EQ(Preferences::total_coins, bank_before);
  EXPECT_EQ(Preferences::Level_Locking, 5);
  EXPECT_EQ(Preferences::Level_Rating.get(5), 0);
}

TEST_F(LevelSceneTest, ZeroCustomersDecideAtOnceAndOnlyAZeroTargetWins) {
  // Nothing is earned, so a target of 0 is met and unlocks level 6, while a target of 10 fails and
  // leaves 5.
  for (const auto& [target, won] : {std::pair{0, true}, std::pair{10, false}}) {
    open_level({.level = 5, .orders = {}, .target = target}, {{"Level_Locking", 5}});
    driver.advance(2.05);
    EXPECT_TRUE(rm().result_declared);
    EXPECT_EQ(Preferences::Level_Locking == 6, won) << target;
    driver.prefs().DeleteAll();
  }
}

TEST_F(LevelSceneTest, DecidingTwiceChangesNothing) {
  open_level({.level = 5, .orders = {}, .target = 10});
  // A surplus of 20 over the target of 10 gives two stars. The 50 coins added later would lift the
  // rating to three and raise the bank if the level were decided again.
  ui().AddCoins(30, 0);
  driver.advance(2.1);
  const int bank = Preferences::total_coins;
  ui().AddCoins(50, 0);
  rm().TimesUp();
  rm().ShowLevelComplete_Fail();
  EXPECT_EQ(Preferences::total_coins, bank);
  EXPECT_EQ(Preferences::Level_Rating.get(5), 2);
}

TEST_F(LevelSceneTest, ResultFreezesTheKitchenAndCollectsPilesLeftLying) {
  // The long patience keeps the customer from giving up before the dish is served.
  open_level({.level = 5, .orders = {{"T1_A1"}}, .target = 5, .customer_time = 300});
  ASSERT_TRUE(wait_until_seated(figure(0)));
  StandInDish& d = dish("T1_A1", 8, 6);
  serve(d, figure(0));
  driver.advance(0.5);  // the order is complete; the customer walks out and leaves its pile
  rm().TimesUp();
  // Nobody tapped the pile, so ending the level must have collected it: 8 is the dish's price, and
  // its xp of 6 is no part of the sum.
  EXPECT_EQ(target().earned_coins, 8 + 3);
  EXPECT_FALSE(d.GetComponent<engine::BoxArea>()->enabled);
  EXPECT_EQ(rm().customer_served, 1);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(LevelSceneTest, StarChefAndTheEarningsCountersFollowTheWin) {
  struct Case {
    int level, surplus, star_chef, millionaire;
  };
  // Star_Chef needs a surplus of at least 100, so 99 leaves it at 0. The other counter takes the
  // whole earnings, 10 + 100 = 110, but stays at 0 for level 3.
  for (const Case& c : {Case{5, 100, 100, 110}, Case{5, 99, 0, 109}, Case{3, 100, 100, 0}}) {
    open_level({.level = c.level, .orders = {}, .target = 10}, {{"Level_Locking", 10}});
    ui().AddCoins(10 + c.surplus, 0);
    driver.advance(2.1);
    EXPECT_EQ(driver.prefs().GetInt("Star_Chef", 0), c.star_chef) << c.level << " " << c.surplus;
    EXPECT_EQ(driver.prefs().GetInt("Be a Millionaire", 0), c.millionaire) << c.level << " " << c.surplus;
    // Clears the counters so the next case starts from 0 and not from this one's values.
    driver.prefs().DeleteAll();
  }
}

}  // namespace
}  // namespace game::testing
