/*
 * Drives the click sounds, the pop and move effects and the play-time marker through a simulated
 * driver. Each test registers a small scene under its own name, loads it, lets simulated time
 * pass, and then reads the resulting objects or preferences.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/audio_source.h"
#include "presentation/brisko.h"
#include "rewards/achievment_and_mission_handler.h"
#include "sim/driver.h"

namespace {

using brisko_namespace::brisko;

// Names 1 to 12 use a hyphen. From 13 on they use an underscore and count from 1 again, so 18
// gives click_6. One past the end gives a null pointer, which is why the loops below stop at 18.
TEST(Brisko, ClickCanPickEachOfTheEighteenSoundsAndTheTwelfthHasACapital) {
  EXPECT_STREQ(brisko::click_sound_name(1), "click-1");
  EXPECT_STREQ(brisko::click_sound_name(12), "Click-12");
  EXPECT_STREQ(brisko::click_sound_name(13), "click_1");
  EXPECT_STREQ(brisko::click_sound_name(18), "click_6");
  EXPECT_EQ(brisko::click_sound_name(19), nullptr);
  game::sim::Driver driver;
  driver.runtime().registry().add("sounds", [](engine::Scene& s) {
    for (int i = 1; i <= 18; ++i) s.CreateObject(brisko::click_sound_name(i)).AddComponent<engine::AudioSource>();
  });
  driver.load_scene("sounds");
  // The picks vary, so many clicks are needed before all sounds are heard. If each were equally
  // likely, the chance of missing one in 400 clicks would be about 18 * (17/18)^400, roughly two
  // in a billion.
  for (int i = 0; i < 400; ++i) brisko::click();
  std::set<std::string> heard;
  for (int i = 1; i <= 18; ++i)
    if (driver.find(brisko::click_sound_name(i))->GetComponent<engine::AudioSource>()->play_count() > 0)
      heard.insert(brisko::click_sound_name(i));
  EXPECT_EQ(heard.size(), 18u);
}

TEST(Brisko, PopUpThenPopStopLeavesScaleOneAndMissingNamesDoNothing) {
  game::sim::Driver driver;
  driver.runtime().registry().add("pop", [](engine::Scene& s) { s.CreateObject("badge"); });
  driver.load_scene("pop");
  brisko::pop_up("badge");
  driver.advance(0.7);
  brisko::pop_Stop("badge");
  driver.advance(1.0);
  const auto scale = driver.find("badge")->transform().localScale();
  EXPECT_FLOAT_EQ(scale.x, 1.0f);
  EXPECT_FLOAT_EQ(scale.y, 1.0f);
  brisko::move("nobody", 1, 2, 0.5);  // no such object: no effect, no crash
  driver.step(5);
}

TEST(DeedCounters, PlayingFiftyNineMinutesTwiceNeverSetsTheHourMarker) {
  game::sim::Driver driver;
  driver.runtime().registry().add("hour", [](engine::Scene& s) {
    s.CreateObject("handler").AddComponent<game::AchievmentAndMissionHandler>();
  });
  for (int run = 0; run < 2; ++run) {
    driver.load_scene("hour");
    auto* handler = game::AchievmentAndMissionHandler::instance;
    ASSERT_NE(handler, nullptr);
    handler->currentTimeSpane = 0;  // a new run of the app counts from 0
    driver.runtime().timeScale = 60;
    // One run lasts 3540 seconds, 60 short of the hour. Both together make 7080, so a count
    // carried over from the first run would set the marker in the second.
    driver.advance(59 * 60);
    driver.runtime().timeScale = 1;
    EXPECT_FALSE(driver.prefs().HasKey("Play for an hour"));
    driver.scene().Destroy(handler->gameObject());
    driver.step(1);
  }
  driver.load_scene("hour");
  driver.runtime().timeScale = 60;
  driver.advance(3601);
  EXPECT_EQ(driver.prefs().GetInt("Play for an hour", 0), 3600);
}

}  // namespace
