// The world-1 level scene end to end: the first lesson, a level won and a level lost, played
// through taps and drags only.
#include <gtest/gtest.h>

#include "customers/collect_reward.h"
#include "customers/customer.h"
#include "kitchen/cooking_item.h"
#include "kitchen_world1/coffee.h"
#include "kitchen_world1/plate_kabab.h"
#include "kitchen_world1/stove1.h"
#include "level/restaurant_manager.h"
#include "level/tutorial.h"
#include "rewards/achievment_and_mission_handler.h"
#include "scenes/scene_list.h"
#include "sim/driver.h"
#include "state/preferences.h"

namespace game::testing {
namespace {

// Loads a world-1 level and plays it with a simple player that takes one action per quarter second
// of game time. The player keeps no plan of its own: it reads the kitchen afresh before each
// action, so a step that did not work is simply tried again.
class GamePlayTest : public ::testing::Test {
 protected:
  void start(int level) {
    ASSERT_TRUE(start_level(driver.runtime(), 1, level));
    driver.step(2);
    rm = driver.find_object<RestaurantManager>();
    ASSERT_NE(rm, nullptr);
  }

  // The first waiting customer who wants `id`, or null when there is none, so callers test the
  // result before they drag.
  Customer* waiting_for(const std::string& id) {
    for (Customer* c : driver.find_objects<Customer>())
      if (c->waiting() && c->wants(id)) return c;
    return nullptr;
  }

  // Runs until `done` holds or `seconds` of game time have passed, a quarter second a step.
  template <class Pred>
  bool advance_until(Pred done, double seconds) {
    // The check comes before the advance, so a condition that already holds costs no game time.
    // With 20 s there are at most 80 advances, and the check after the loop sees the result of the
    // last one.
    for (double t = 0; t < seconds; t += 0.25) {
      if (done()) return true;
      driver.advance(0.25);
    }
    return done();
  }

  // One action of a simple player: collect, serve, plate, cook, pour.
  bool play_one_action() {
    // The order of the checks is the player's priority: money first, then finished orders, then
    // the stove. Each branch returns after one action, because that action may change what the
    // later checks would read.
    for (CollectReward* pile : driver.find_objects<CollectReward>()) {
      if (!pile->gameObject().activeInHierarchy()) continue;
      driver.tap(&pile->gameObject());
      return true;
    }
    auto* plate = driver.find(std::string("kebab_plate_0"))->GetComponent<PlateKabab>();
    if (Customer* c = waiting_for("T1_A1"); c && plate->ID == "T1_A1") {
      driver.drag(&plate->gameObject(), &c->gameObject());
      return true;
    }
    if (Customer* c = waiting_for("T1_C1")) {
      auto* glass = driver.find(std::string("coffee_machine_0_glass"))->GetComponent<Coffee>();
      // A glass that cannot be dragged yet does not end the turn; the player goes on to the kebab
      // instead of waiting for it.
      if (glass->drag_able) {
        driver.drag(&glass->gameObject(), &c->gameObject());
        return true;
      }
    }
    auto* stove = driver.find(std::string("kebab_stove_0"))->GetComponent<Stove1>();
    // Null unless the stove is busy and holds an item, which is why both checks below test `kebab`
    // first.
    CookingItem* kebab = stove->is_busy && stove->ItemOnStove ? stove->ItemOnStove->GetComponent<CookingItem>() : nullptr;
    // Burnt is asked before cooked, so a burnt kebab goes to the bin and never to the plate.
    if (kebab && kebab->isBurned) {
      driver.drag(&kebab->gameObject(), driver.find(std::string("bin")));
      return true;
    }
    // While the plate is taken, a cooked kebab stays on the stove and may burn there; the check
    // above then clears it.
    if (kebab && kebab->isCooked && !plate->kabab_placed) {
      driver.drag(&kebab->gameObject(), &plate->gameObject());
      return true;
    }
    // Nothing is cooked ahead: a kebab is started only for a waiting customer, with both stove and
    // plate empty.
    if (!stove->is_busy && !plate->kabab_placed && waiting_for("T1_A1")) {
      driver.tap(driver.find(std::string("kebab_source")));
      return true;
    }
    return false;
  }

  void play_level(double seconds) {
    // The comma plays an action, drops its answer and hands back only whether the result is
    // declared. The condition thus drives the game: 120 s allow up to 481 actions, one per check.
    advance_until([&] { return play_one_action(), rm->result_declared; }, seconds);
  }

  sim::Driver driver;
  RestaurantManager* rm = nullptr;
};

TEST_F(GamePlayTest, FirstLessonOnAFreshInstallRunsFromTheFirstCustomerToTheServedOrder) {
  start(1);
  ASSERT_TRUE(advance_until([] { return Preferences::tut_kababTap == 1; }, 20));
  Tutorial* tutorial = Tutorial::instance;
  ASSERT_NE(tutorial, nullptr);
  EXPECT_EQ(tutorial->current_hint(), "tap");
  driver.tap(driver.find(std::string("kebab_source")));
  EXPECT_EQ(tutorial->current_hint(), "");
  auto* stove = driver.find(std::string("kebab_stove_0"))->GetComponent<Stove1>();
  // The extra 0.1 s carries the kebab just past the end of its cooking time.
  driver.advance(stove->cooking_time + 0.1);
  EXPECT_EQ(Preferences::tut_kababDrag, 1);
  EXPECT_EQ(tutorial->current_hint(), "drag");
  driver.advance(stove->burning_time * 2);  // the lesson's kebab never burns
  auto* kebab = stove->ItemOnStove->GetComponent<CookingItem>();
  EXPECT_FALSE(kebab->isBurned);
  auto* plate = driver.find(std::string("kebab_plate_0"));
  driver.drag(&kebab->gameObject(), plate);
  EXPECT_EQ(Preferences::tut_orderServe, 1);
  EXPECT_EQ(tutorial->current_hint(), "drag");
  Customer* customer = waiting_for("T1_A1");
  ASSERT_NE(customer, nullptr);
  driver.drag(plate, &customer->gameObject());
  EXPECT_EQ(Preferences::tut_orderServe, 2);
  EXPECT_EQ(tutorial->current_hint(), "");
  // Serving empties the plate back to its bare entry, ready for the next kebab.
  EXPECT_EQ(plate->GetComponent<PlateKabab>()->items_list, std::vector<std::string>{"plate"});
}

TEST_F(GamePlayTest, LevelWonBanksTheCoinsAndUnlocksTheNextLevel) {
  driver.prefs().SetInt("Level_Locking", 2);
  const int coins_before = Preferences::total_coins;
  start(2);
  play_level(120);
  ASSERT_TRUE(rm->result_declared);
  EXPECT_EQ(Preferences::Level_Locking, 3);
  // At least the target, not exactly: the last payment may carry the coins past it.
  EXPECT_GE(Preferences::total_coins, coins_before + rm->target_coins);
  EXPECT_GE(Preferences::LevelRattingGetter(2), 1);
}

TEST_F(GamePlayTest, LevelLostWhenTheClockRunsOut) {
  driver.prefs().SetInt("Level_Locking", 2);
  const int coins_before = Preferences::total_coins;
  start(2);
  // Nobody is served, so the whole level time passes with three seconds to spare and no coins are
  // earned.
  driver.advance(2.0 + rm->level_time + 1.0);
  ASSERT_TRUE(rm->result_declared);
  EXPECT_EQ(Preferences::Level_Locking, 2);
  EXPECT_EQ(Preferences::total_coins, coins_before);
  EXPECT_EQ(Preferences::LevelRattingGetter(2), 0);
}

TEST_F(GamePlayTest, ThePlayHourCounterKeepsCountingWhenALevelIsPlayedAgain) {
  driver.prefs().SetInt("Level_Locking", 2);
  start(2);
  auto* counter = AchievmentAndMissionHandler::instance;
  ASSERT_NE(counter, nullptr);
  const int at_start = counter->currentTimeSpane;
  driver.advance(60);
  ASSERT_TRUE(start_level(driver.runtime(), 1, 2));  // the replay: a new scene, the same counter
  driver.step(2);
  // The same pointer as before the replay: the counter outlived the scene it started in.
  ASSERT_EQ(AchievmentAndMissionHandler::instance, counter);
  driver.advance(59);
  // 60 s before the replay and 59 s after it make 119; a counter that began again at zero would
  // fall far short. The tolerance of 1 covers the few steps in between.
  EXPECT_NEAR(counter->currentTimeSpane - at_start, 119, 1);
}

}  // namespace
}  // namespace game::testing
