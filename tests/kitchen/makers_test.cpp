// Coffee machines, bread ovens and the bin's counters.
#include "kitchen/bin.h"
#include "kitchen_fixture.h"
#include "kitchen_world1/bread.h"
#include "kitchen_world1/coffee.h"
#include "kitchen_world1/coffee_maker.h"
#include "platform/sprite_renderer.h"
#include "rewards/achievment_and_mission_handler.h"

namespace game::testing {
namespace {

// Loads a kitchen from saved values, plays it with taps, drags and advanced time, and reads the
// outcome from the objects' own fields. The saved values decide what is unlocked, so each test
// loads before it looks anything up. Waits run a little past the time under test, so that no check
// sits on the boundary itself.
TEST_F(KitchenTest, CoffeeThrownAwayTurnsHalfTransparentRefillsAndTurnsOpaque) {
  load();
  auto& glass = the<Coffee>("coffee_machine_0_glass");
  auto& sprite = *glass.GetComponent<engine::SpriteRenderer>();
  const float ready = the<CoffeeMaker>("coffee_machine_0").ready_time;
  EXPECT_FALSE(glass.drag_able);
  driver.advance(ready + 0.1);
  ASSERT_TRUE(glass.drag_able);
  EXPECT_EQ(sprite.sprite, "coffee_full_0");
  // The bin empties the glass but does not destroy it, so the references taken above stay good
  // through the refill.
  driver.drag(&glass.gameObject(), &object("bin"));
  EXPECT_FALSE(glass.drag_able);
  EXPECT_FLOAT_EQ(sprite.color.a, 0.5f);
  EXPECT_EQ(sprite.sprite, "coffee_empty_0");
  EXPECT_EQ(the<engine::Text>("bin_txt").text, "-$6");
  driver.advance(ready + 0.1);
  EXPECT_TRUE(glass.drag_able);
  EXPECT_FLOAT_EQ(sprite.color.a, 1.0f);
}

TEST_F(KitchenTest, LockedCoffeeMachineIsHiddenAndNeverFills) {
  load({{"coffee_update", 1}});
  EXPECT_TRUE(object("coffee_machine_0").activeSelf());
  EXPECT_TRUE(object("coffee_machine_1").activeSelf());
  EXPECT_FALSE(object("coffee_machine_2").activeSelf());
  EXPECT_FLOAT_EQ(the<CoffeeMaker>("coffee_machine_1").ready_time, 5.0f);
  // Eight seconds is well past the 5 second ready_time just read from the working machine.
  driver.advance(8);
  EXPECT_FALSE(the<Coffee>("coffee_machine_2_glass").drag_able);
}

// One saved level and the outcome expected of the light, the door and the loaf alike.
struct OvenCase {
  int level_locking;
  bool bakes;
};

// GoogleTest allows only letters, digits and underscores in these names and needs them unique, so
// level 18 becomes LevelCounter18.
std::string case_name(const OvenCase& c) { return "LevelCounter" + std::to_string(c.level_locking); }
// GoogleTest finds this by argument lookup and prints the case in words instead of raw bytes.
void PrintTo(const OvenCase& c, std::ostream* out) { *out << case_name(c) << (c.bakes ? ", bakes" : ", stays cold"); }

class OvenButtonTest : public KitchenTest, public ::testing::WithParamInterface<OvenCase> {};

TEST_P(OvenButtonTest, BakesOnlyFromLevelEighteen) {
  const OvenCase c = GetParam();
  load({{"Level_Locking", c.level_locking}});
  auto& loaf = the<Bread>("oven_0_loaf");
  driver.tap(&object("oven_button"));
  EXPECT_EQ(object("oven_0_light").activeSelf(), c.bakes);
  EXPECT_EQ(object("oven_door_close").activeSelf(), c.bakes);
  driver.advance(7.1);
  EXPECT_EQ(loaf.drag_able, c.bakes);
  EXPECT_EQ(loaf.GetComponent<engine::SpriteRenderer>()->enabled, c.bakes);
  // Holds in both cases: at 17 the tap changed nothing, at 18 the door is open again once the loaf
  // is done.
  EXPECT_TRUE(object("oven_door_open").activeSelf());
}

INSTANTIATE_TEST_SUITE_P(LevelCounter, OvenButtonTest, ::testing::Values(OvenCase{17, false}, OvenCase{18, true}),
                         [](const auto& param_info) { return case_name(param_info.param); });

TEST_F(KitchenTest, BadDayStopsAtTenWhileFoodOnFireKeepsCounting) {
  load();
  Bin& bin = the<Bin>("bin");
  // Eleven calls go one past the limit of 10; both expected values also rely on the counters
  // starting at zero.
  for (int i = 0; i < 11; ++i) bin.AchievementsValuesSetter();
  EXPECT_EQ(AchievmentAndMissionHandler::Bad_Day, 10);
  EXPECT_EQ(AchievmentAndMissionHandler::FOOD_ON_FIRE, 11);
}

TEST_F(KitchenTest, SideCopyDroppedOverTheBinIsChargedShownAndGone) {
  load({{"Level_Locking", 11}});
  const std::size_t objects = driver.scene().object_count();
  driver.drag(&object("salad1"), &object("bin"));
  // The dropped copy is gone from the count only after a step, which brings the total back to what
  // it was before the drag.
  driver.step(1);
  EXPECT_EQ(driver.scene().object_count(), objects);
  EXPECT_EQ(the<engine::Text>("bin_txt").text, "-$2");
}

}  // namespace
}  // namespace game::testing
