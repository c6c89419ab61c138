// A player's first session through the driver: from the first start to a level and back,
// to the upgrade screen and to the map again, with the mouse alone.
#include <gtest/gtest.h>

#include "platform/button.h"
#include "progression/journey_fixture.h"
#include "sim/level_runner.h"
#include "state/preferences.h"

namespace game::testing {
namespace {

class JourneyWalkTest : public JourneyTest {
 protected:
  // Presses a button as soon as it can be pressed and waits for the scene it leads to.
  void go(const std::string& button, const std::string& scene) {
    SCOPED_TRACE(button + " -> " + scene);
    bool pressed = false;
    for (int i = 0; i < 300 && !pressed; ++i) {
      pressed = shown(button) && press(button);
      if (!pressed) driver.step(1);
    }
    ASSERT_TRUE(pressed) << "could not press " << button << " on " << scene_name();
    for (int i = 0; i < 400 && scene_name() != scene; ++i) driver.step(1);
    ASSERT_EQ(scene_name(), scene);
    driver.step(2);
  }
};

TEST_F(JourneyWalkTest, FromTheFirstStartToALevelAndBackThroughTheMapAndTheUpgradeScreen) {
  driver.runtime().load_now(0);
  driver.step(1);
  ASSERT_NO_FATAL_FAILURE(go("accept_button", "MainMenu"));
  ASSERT_NO_FATAL_FAILURE(go("play_button", "WorldSelection"));
  ASSERT_NO_FATAL_FAILURE(go("table_1", "LevelMap"));
  ASSERT_NO_FATAL_FAILURE(go("level_1", "GamePlay"));  // by way of the loading screen

  std::string error;
  sim::LevelRunner runner(driver);
  const sim::LevelResult result = runner.play_opened({1, 1, &sim::pace_profile(sim::Pace::Expert), 5}, {}, error);
  ASSERT_EQ(error, "");
  ASSERT_TRUE(result.won);
  EXPECT_EQ(Preferences::Level_Locking, 2);

  ASSERT_NO_FATAL_FAILURE(go("complete_level_map_button", "LevelMap"));
  EXPECT_TRUE(driver.find("level_2")->GetComponent<engine::Button>()->interactable);
  ASSERT_NO_FATAL_FAILURE(go("upgrades_button", "UpgradeScene"));
  ASSERT_NO_FATAL_FAILURE(go("cross_button", "LevelMap"));
  ASSERT_NO_FATAL_FAILURE(go("upgrades_button", "UpgradeScene"));
  ASSERT_NO_FATAL_FAILURE(go("play_button", "LevelMap"));  // by way of the loading screen
  ASSERT_NO_FATAL_FAILURE(go("menu_button", "MainMenu"));
}

}  // namespace
}  // namespace game::testing
