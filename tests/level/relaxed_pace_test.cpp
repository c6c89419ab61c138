// A relaxed pace: the level clock and the customers' patience run at 75 % or 50 % of their
// speed while cooking keeps its times; a win keeps its stars and is marked as relaxed on the
// completion dialog and the map, until the level is won at full pace.
#include "kitchen/cooking_item.h"
#include "kitchen/stove.h"
#include "level/level_complete.h"
#include "level/level_fixture.h"
#include "state/preferences.h"

namespace game::testing {
namespace {

TEST_F(LevelSceneTest, AtARelaxedPaceTheClockAndPatienceRunSlowerAndCookingKeepsItsTime) {
  struct Case {
    int pace;
    double clock_second;  // game seconds per second of the level clock
  };
  for (const Case c : {Case{100, 1.0}, Case{75, 4.0 / 3.0}, Case{50, 2.0}}) {
    open_level({.orders = {{"T1_A1"}}, .customer_time = 30, .level_time = 65}, {{"assist_pace", c.pace}});
    EXPECT_EQ(rm().pace, c.pace);
    driver.advance(2.05);  // the clock starts after the target dialog
    EXPECT_EQ(other_ui().timerText->text, "1 : 5") << c.pace;
    driver.advance(c.clock_second - 0.15);
    EXPECT_EQ(other_ui().timerText->text, "1 : 5") << c.pace;
    driver.advance(0.3);
    EXPECT_EQ(other_ui().timerText->text, "1 : 4") << c.pace;
    ASSERT_TRUE(wait_until_seated(figure(0)));
    EXPECT_FLOAT_EQ(figure(0).customer_time, 10.0f * 100 / c.pace) << "one dish: a third of 30 s, slowed";
    EXPECT_EQ(driver.find("pace_badge")->activeSelf(), c.pace < 100) << c.pace;

    const Stove& stove = *driver.find("kebab_stove_0")->GetComponent<Stove>();
    driver.tap(driver.find("kebab_source"));
    driver.advance(stove.cooking_time - 0.1);
    EXPECT_FALSE(stove.ItemOnStove->GetComponent<CookingItem>()->isCooked) << c.pace;
    driver.advance(0.2);
    EXPECT_TRUE(stove.ItemOnStove->GetComponent<CookingItem>()->isCooked) << c.pace;
  }
}

TEST_F(LevelSceneTest, AWinAtARelaxedPaceKeepsItsStarsAndIsMarkedUntilWonAtFullPace) {
  const auto win_level_five = [&](int pace) {
    open_level({.level = 5, .orders = {{"T1_A1"}}, .target = 5, .customer_time = 300}, {{"assist_pace", pace}, {"Level_Locking", 6}});
    ASSERT_TRUE(wait_until_seated(figure(0)));
    serve(dish("T1_A1", 8, 6), figure(0));
    driver.advance(0.5);
    rm().TimesUp();
    driver.step(1);
  };
  const auto map_marks_it = [&] {
    driver.load_scene("LevelMap");
    return driver.find("level_5")->transform().GetChild(3)->activeSelf();
  };
  win_level_five(75);
  EXPECT_EQ(Preferences::Level_Rating.get(5), 1);  // 8 + 3 coins against 5: one star, as at full pace
  EXPECT_EQ(Preferences::Level_Pace.get(5), 75);
  EXPECT_TRUE(driver.find("complete_pace_badge")->activeSelf());
  EXPECT_EQ(driver.find("complete_pace_badge_text")->GetComponent<engine::Text>()->text, "75 %");
  EXPECT_TRUE(map_marks_it());
  EXPECT_FALSE(driver.find("level_4")->transform().GetChild(3)->activeSelf());

  win_level_five(50);  // a slower win does not hide the faster one
  EXPECT_EQ(Preferences::Level_Pace.get(5), 75);
  win_level_five(100);
  EXPECT_EQ(Preferences::Level_Pace.get(5), 100);
  EXPECT_FALSE(driver.find("complete_pace_badge")->activeSelf());
  EXPECT_FALSE(map_marks_it());
}

}  // namespace
}  // namespace game::testing
