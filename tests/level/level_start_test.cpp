#include "level/level_fixture.h"

#include <cstdio>

#include "kitchen/burner.h"
#include "kitchen/cooking_item.h"
#include "kitchen/plate.h"
#include "kitchen/stove.h"
#include "level/tutorial.h"
#include "platform/button.h"
#include "presentation/sounds_manager.h"
#include "state/preferences.h"

namespace game::testing {
namespace {

TEST_F(LevelSceneTest, InputIsFrozenForTheTargetDialogThenFourCustomersComeFiveSecondsApart) {
  open_level({.level = 2, .orders = {{"T1_A1"}, {"T1_A1"}, {"T1_A1"}, {"T1_A1"}, {"T1_A1"}}, .customer_time = 300});
  EXPECT_FALSE(driver.press(driver.find("pause_button")));
  EXPECT_FALSE(figure(0).GetComponent<engine::BoxArea>()->enabled);
  EXPECT_EQ(target().dialogue_level_text->text, "LEVEL 2");
  driver.advance(2.05);
  EXPECT_TRUE(figure(0).GetComponent<engine::BoxArea>()->enabled);
  EXPECT_EQ(rm().customer_counter, 1);
  EXPECT_EQ(driver.find_object<SoundsManager>()->bell_sound->play_count(), 1);
  driver.advance(5.0);
  EXPECT_EQ(rm().customer_counter, 2);
  // Now at about 22 s. Calls fell due at 2, 7, 12 and 17 s, and the long customer_time keeps those
  // four from leaving. One of the five orders is left, hence the count of 1.
  driver.advance(15.0);
  EXPECT_EQ(rm().customer_counter, 4);  // the fifth waits for someone to leave
  EXPECT_EQ(other_ui().customerCountText->text, "1");
}

TEST_F(LevelSceneTest, FirstLessonLevelCallsOneCustomerWithoutBell) {
  open_level({.level = 1, .orders = {{"T1_A1"}, {"T1_A1"}}});
  // Long enough for a second call at 7 s and a third at 12 s, so a counter of 1 shows that the
  // lesson holds them back.
  driver.advance(12.0);
  EXPECT_EQ(rm().customer_counter, 1);
  EXPECT_EQ(driver.find_object<SoundsManager>()->bell_sound->play_count(), 0);
  EXPECT_TRUE(figure(0).is_tutorial_level);
  EXPECT_EQ(Tutorial::instance->current_hint(), "tap");
  EXPECT_EQ(Preferences::tut_kababTap, 1);
}

TEST_F(LevelSceneTest, LevelFourWaitsForTheTikkaLessonUntilLevel4Starting) {
  open_level({.level = 4, .orders = {{"T1_A1"}, {"T1_A1"}}}, {{"Level_Locking", 4}});
  // Past both the 2 s and the 7 s call of an ordinary level.
  driver.advance(8.0);
  EXPECT_EQ(rm().customer_counter, 0);
  rm().Level4Starting();
  EXPECT_EQ(rm().customer_counter, 1);
  driver.advance(5.0);
  EXPECT_EQ(rm().customer_counter, 2);
}

TEST_F(LevelSceneTest, ATikkaLessonEndingOnARunningLevelStartsNoSecondClockOrCalls) {
  open_level({.level = 3, .orders = {{"T1_A1"}, {"T1_A1"}, {"T1_A1"}, {"T1_A1"}, {"T1_A1"}, {"T1_A1"}},
              .customer_time = 300},
             {{"Level_Locking", 4}});
  driver.advance(20.0);
  ASSERT_EQ(rm().customer_counter, 4);
  // Turns the clock's text back into seconds, so "1 : 05" becomes 65 and a change of minute does
  // not upset the comparison.
  auto seconds_left = [&] {
    int minutes = 0, seconds = 0;
    std::sscanf(other_ui().timerText->text.c_str(), "%d : %d", &minutes, &seconds);
    return minutes * 60 + seconds;
  };
  const int before = seconds_left();
  rm().Level4Starting();  // the lesson's plate step, reached on level 3
  // Crosses 22 s, when another call would be due. A second clock would take off about 6 seconds
  // instead of 3, and a restarted one would jump back up.
  driver.advance(3.0);
  EXPECT_NEAR(seconds_left(), before - 3, 1);  // one clock, still counting down from where it was
  EXPECT_EQ(rm().customer_counter, 4);
}

// Stations switch their own touch areas off as locked when the scene starts; the freeze of the
// target dialog must not switch them back on when it ends.
TEST_F(LevelSceneTest, StationsLockedAtTheStartStayLockedWhenTheTargetDialogEnds) {
  open_level({.level = 5, .orders = {}}, {{"Level_Locking", 4}, {"steamer_update", 1}});
  rm().result_declared = true;  // the empty level would otherwise be decided at 2 s
  driver.advance(2.5);
  for (const char* locked : {"burner_2", "salad1", "sause1", "salad2", "sause2", "kebab_plate_1", "bbq_plate_2"}) {
    SCOPED_TRACE(locked);
    EXPECT_FALSE(driver.find(locked)->GetComponent<engine::BoxArea>()->enabled);
  }
  EXPECT_TRUE(driver.find("burner_1")->GetComponent<engine::BoxArea>()->enabled);

  // A cooked kebab dropped on the locked burner stays on its stove.
  driver.tap(driver.find("kebab_source"));
  Stove& stove = *driver.find("kebab_stove_0")->GetComponent<Stove>();
  driver.advance(stove.cooking_time + 0.1);
  ASSERT_TRUE(stove.ItemOnStove);
  driver.drag(stove.ItemOnStove.get(), driver.find("burner_2"));
  EXPECT_TRUE(stove.is_busy);
  EXPECT_TRUE(driver.find("burner_2")->GetComponent<Burner>()->is_free);

  // The hidden salad bowl of a later level gives no salad.
  Plate& plate = *driver.find("kebab_plate_0")->GetComponent<Plate>();
  driver.drag(driver.find("salad1"), &plate.gameObject());
  EXPECT_EQ(plate.items_list, std::vector<std::string>{"plate"});
}

TEST_F(LevelSceneTest, BadDayBelowTenIsResetAtTheStart) {
  open_level({}, {{"Bad Day", 9}});
  driver.advance(2.1);
  // The default of -1 tells a key reset to 0 from one that is missing.
  EXPECT_EQ(driver.prefs().GetInt("Bad Day", -1), 0);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(LevelSceneTest, UnfreezingSwitchesOnExactlyWhatFreezingSwitchedOff) {
  open_level({.orders = {}});
  rm().result_declared = true;  // the empty level would otherwise be decided, and frozen, at 2 s
  driver.advance(2.1);
  // Already off before the freeze, so the unfreeze must leave it off; figure 0 is the counterpart
  // that must come back on.
  engine::BoxArea& off_before = *figure(1).GetComponent<engine::BoxArea>();
  off_before.enabled = false;
  engine::Button& pause = *driver.find("pause_button")->GetComponent<engine::Button>();
  rm().FreezeInput();
  EXPECT_FALSE(figure(0).GetComponent<engine::BoxArea>()->enabled);
  EXPECT_FALSE(pause.enabled);
  rm().UnfreezeInput();
  EXPECT_TRUE(figure(0).GetComponent<engine::BoxArea>()->enabled);
  EXPECT_FALSE(off_before.enabled);
  EXPECT_TRUE(pause.enabled);
  EXPECT_TRUE(rm().temp_list_colliders.empty());
  // The same rule for the button: a pause button that was off before the freeze stays off after
  // it.
  pause.enabled = false;
  rm().FreezeInput();
  rm().UnfreezeInput();
  EXPECT_FALSE(pause.enabled);
}

}  // namespace
}  // namespace game::testing
