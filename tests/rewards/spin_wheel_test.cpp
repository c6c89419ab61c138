/*
 * Plays the prize wheel and its daily countdown on the fixture's headless screen, through button
 * presses, direct calls and hand-written save keys. By the time a press on the spin button
 * returns, the sector is settled and the cool-down runs; the claim panel follows after the turn,
 * and coins and gems are checked after the claim. The countdown is read from its label, whose
 * numbers carry no leading zeros. Waiting goes through wait(), since the countdown follows the
 * wall clock while the wheel needs frames.
 */
#include <gtest/gtest.h>

#include "rewards/achievment_and_mission_handler.h"
#include "rewards/local_milliseconds.h"
#include "rewards/rewards_fixture.h"

namespace game::testing {
namespace {

using std::chrono::hours;
using std::chrono::seconds;

TEST_F(RewardsTest, ASpinStopsOnItsSectorAndItsPrizeIsClaimedOnce) {
  open();
  Preferences::total_coins = 0;
  Preferences::total_gems = 0;
  ASSERT_TRUE(driver.press(driver.find("spin_button")));
  EXPECT_TRUE(shown("spin_wheel_panel"));
  EXPECT_FLOAT_EQ(wheel().anglePerItem, 45);
  // Sector and turns are settled by the press, so the test reads them here and derives the rest.
  // Sector 3 with 2 turns has stopped after 10 s at 45 * 3 + 360 * 2 = 855 degrees, an angle that
  // is not wrapped at 360.
  const int sector = wheel().itemNumber;
  const int turns = wheel().randomTime;
  ASSERT_GE(turns, 1);
  ASSERT_LE(turns, 3);
  wait(turns * 5.0 + 0.1);
  EXPECT_FLOAT_EQ(driver.find("spin_wheel")->transform().localEulerAngles().z, 45.0f * sector + 360.0f * turns);
  EXPECT_FALSE(shown("spin_claim_panel"));
  wait(2.1);  // the prize comes 2 s after the stop
  EXPECT_FALSE(shown("spin_wheel_panel"));
  ASSERT_TRUE(shown("spin_claim_panel"));
  const SpinWheel::Prize prize = SpinWheel::kPrizes[static_cast<std::size_t>(sector)];
  EXPECT_EQ(shown("spin_claim_coins"), prize.coins > 0);
  EXPECT_EQ(shown("spin_claim_gems"), prize.gems > 0);
  wait(2);
  ASSERT_TRUE(driver.press(driver.find("spin_claim_button")));
  EXPECT_FALSE(driver.press(driver.find("spin_claim_button"))) << "the shrinking panel took a press";
  wait(1);
  // A direct call needs no button, so it reaches the claim whatever state the panel is in; the
  // totals must still hold one prize.
  wheel().ClaimSpinClick();  // after it
  EXPECT_EQ(Preferences::total_coins, prize.coins);
  EXPECT_EQ(Preferences::total_gems, prize.gems);
  // Both counters end at the amounts won, not at the number of spins: sector 3 leaves 100 in the
  // first and 2 in the second.
  EXPECT_EQ(AchievmentAndMissionHandler::presence_Reward, prize.coins);
  EXPECT_EQ(AchievmentAndMissionHandler::Lucky_Chef, prize.gems);
  EXPECT_GE(top_bar().redraws, 1);
}

TEST_F(RewardsTest, EverySectorPaysItsPrize) {
  struct Case {
    int sector, coins, gems;
  };
  open();
  // Eight sectors of 45 degrees make the wheel, so 8 is the first index past the end: it must show
  // no panel and pay nothing.
  for (const Case c : std::vector<Case>{{3, 100, 2}, {0, 0, 1}, {5, 50, 0}, {7, 150, 0}, {8, 0, 0}}) {
    SCOPED_TRACE(c.sector);
    Preferences::total_coins = 0;
    Preferences::total_gems = 0;
    // Hidden before each case, so that only the prize assigned next can bring the panel up.
    driver.find("spin_claim_panel")->SetActive(false);
    wheel().AssignItemToUser(c.sector);
    EXPECT_EQ(shown("spin_claim_panel"), c.sector < 8);
    if (c.coins) {
      EXPECT_EQ(text_of("spin_claim_coins_text"), std::to_string(c.coins));
    }
    // For sector 8 this claims with no prize assigned, right after a case that paid 150 coins; a
    // prize left over from it would show in the totals.
    wheel().ClaimSpinClick();
    wait(0.6);
    EXPECT_EQ(Preferences::total_coins, c.coins);
    EXPECT_EQ(Preferences::total_gems, c.gems);
  }
}

TEST_F(RewardsTest, TheCountdownShowsHoursMinutesSecondsAndEndsWithTheCoolDown) {
  open();
  EXPECT_EQ(text_of("spin_timer_text"), TimeHandler::kReadyText);
  ASSERT_TRUE(driver.press(driver.find("spin_button")));
  EXPECT_EQ(text_of("spin_timer_text"), "24:0:0");
  EXPECT_FALSE(driver.find("spin_button")->GetComponent<engine::Button>()->interactable);
  wait(1);
  EXPECT_EQ(text_of("spin_timer_text"), "23:59:59");
  // 66 s have now passed since the press: 86400 - 66 = 86334 s, which is 23 h 58 min 54 s.
  wait(65);
  EXPECT_EQ(text_of("spin_timer_text"), "23:58:54");
  EXPECT_FALSE(driver.press(driver.find("spin_button")));
  // Only the wall clock jumps here; the frames of the next wait let the countdown notice that its
  // time is over.
  clock().set(clock().now() + hours(24));
  wait(1.1);
  EXPECT_TRUE(driver.find("spin_button")->GetComponent<engine::Button>()->interactable);
  EXPECT_EQ(text_of("spin_timer_text"), TimeHandler::kReadyText);
  EXPECT_EQ(driver.prefs().GetInt(TimeHandler::kRunningKey), 0);
}

// What a later visit finds: the saved remaining time less the time since it was saved,
// never below 0 nor above the cool-down.
TEST_F(RewardsTest, AReopenedScreenContinuesTheSavedCountdown) {
  struct Case {
    const char* what;
    int remaining;
    std::string moment;     // empty: saved `ago` before now
    seconds ago;
    std::string first;      // first text shown
    bool ready_after_a_second;
  };
  const auto now = [&] { return local_milliseconds(clock().now()); };
  // Time that ran backwards counts as none, so a clock set back a day leaves the 100 s at 0:1:40.
  // A moment that cannot be read as a number ends the countdown instead of restarting it.
  const std::vector<Case> cases{
      {"100 s left, back 40 s later", 100, "", seconds(40), "0:1:0", false},
      {"100 s left, back 100 s later", 100, "", seconds(100), "0:0:0", true},
      {"the clock was set back a day", 100, "", seconds(-24 * 3600), "0:1:40", false},
      {"an unreadable moment", 100, "12x34", seconds(0), "0:0:0", true},
      {"a moment out of range", 100, "99999999999999999999999", seconds(0), "0:0:0", true},
      {"a remaining time beyond the cool-down", 1000000000, "", seconds(0), "24:0:0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The old screen must go first: its wheel saves the countdown on the way out and would
    // overwrite the keys written below.
    leave();
    driver.prefs().SetInt(TimeHandler::kRunningKey, 1);
    driver.prefs().SetInt(TimeHandler::kRemainingKey, c.remaining);
    const std::int64_t saved = now() - std::chrono::duration_cast<std::chrono::milliseconds>(c.ago).count();
    driver.prefs().SetString(TimeHandler::kMomentKey, c.moment.empty() ? std::to_string(saved) : c.moment);
    open();
    EXPECT_EQ(text_of("spin_timer_text"), c.first);
    // Even a countdown restored at 0:0:0 starts with the button locked; it is released within the
    // following second.
    EXPECT_FALSE(driver.find("spin_button")->GetComponent<engine::Button>()->interactable);
    wait(1.05);
    EXPECT_EQ(driver.find("spin_button")->GetComponent<engine::Button>()->interactable, c.ready_after_a_second);
    EXPECT_LE(timer().remaining_seconds(), 24 * 3600);
  }
}

// A game killed right after a spin saves nothing more; the spin itself saved enough.
TEST_F(RewardsTest, KilledRightAfterASpinTheCountdownIsRestored) {
  open();
  ASSERT_TRUE(driver.press(driver.find("spin_button")));
  const std::string moment = driver.prefs().GetString(TimeHandler::kMomentKey);
  const int remaining = driver.prefs().GetInt(TimeHandler::kRemainingKey);

  sim::Driver next_run;  // what the next start finds in the save
  next_run.prefs().SetInt(TimeHandler::kRunningKey, 1);
  // Only the three countdown keys are carried over, as they stood right after the press, before
  // any scene change could save again.
  next_run.prefs().SetString(TimeHandler::kMomentKey, moment);
  next_run.prefs().SetInt(TimeHandler::kRemainingKey, remaining);
  // The clock is set before the scene loads, because the label is checked without a single frame
  // in between: 24 h less 30 s.
  static_cast<engine::FakeWallClock&>(*next_run.runtime().services().clock).set(clock().now() + seconds(30));
  next_run.runtime().registry().add("RewardsScreen", [](engine::Scene& scene) {
    engine::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    build_spin_wheel(scene, canvas, {0, 0, 220, 64});
  });
  next_run.load_scene("RewardsScreen");
  EXPECT_EQ(next_run.find("spin_timer_text")->GetComponent<engine::Text>()->text, "23:59:30");
  EXPECT_FALSE(next_run.find("spin_button")->GetComponent<engine::Button>()->interactable);
}

TEST_F(RewardsTest, AWheelWithoutSectorsOrCurvesDoesNotSpin) {
  // The first round empties prize_popup, the second animationCurves. Each opens the screen anew,
  // so the second wheel has its sectors back.
  for (const bool sectors : {false, true}) {
    SCOPED_TRACE(sectors ? "no curves" : "no sectors");
    open();
    if (sectors) {
      wheel().animationCurves.clear();
    } else {
      wheel().prize_popup.clear();
    }
    wheel().Spin();
    EXPECT_FALSE(timer().counting());
    EXPECT_FALSE(shown("spin_wheel_panel"));
    EXPECT_TRUE(driver.find("spin_button")->GetComponent<engine::Button>()->interactable);
  }
}

// Leaving while the wheel turns: the cool-down has started, nothing is paid.
TEST_F(RewardsTest, LeavingWhileTheWheelTurnsStartsTheCoolDownAndPaysNothing) {
  open();
  const int coins = Preferences::total_coins, gems = Preferences::total_gems;
  ASSERT_TRUE(driver.press(driver.find("spin_button")));
  wait(2);
  open();
  // The longest spin takes 3 * 5 s plus 2 s until its prize, so 20 s would outlast anything still
  // pending from the old wheel.
  wait(20);
  EXPECT_TRUE(timer().counting());
  EXPECT_EQ(text_of("spin_timer_text"), "23:59:38");
  EXPECT_EQ(Preferences::total_coins, coins);
  EXPECT_EQ(Preferences::total_gems, gems);
}

}  // namespace
}  // namespace game::testing
