#include <gtest/gtest.h>

#include "ads/ads_fixture.h"
#include "platform/text.h"

namespace game::testing {
namespace {

// The rewards row of the maps and the world-selection screen, on the real screens: the
// video pays and the screen's own top bar shows it, the trophy opens the panel, and the
// wheel stands where it is meant to.
TEST_F(AdsTest, TheMapsAndTheWorldSelectionCarryTheirRewards) {
  struct Case {
    const char* scene;
    int coins, gems;
    bool wheel;
  };
  const std::vector<Case> cases{
      {"LevelMap", 20, 0, true}, {"T2LevelMap", 20, 0, false}, {"T3LevelMap", 0, 2, false}, {"WorldSelection", 20, 0, true}};
  const auto text_of = [&](const char* name) { return driver().find(name)->GetComponent<engine::Text>()->text; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    restart();
    driver().load_scene(c.scene);
    engine::GameObject* video = driver().find("map_reward_video");
    ASSERT_NE(video, nullptr);
    EXPECT_FLOAT_EQ(video->GetComponent<engine::Image>()->color.a, 0.6f);
    driver().advance(1);
    const int coins = Preferences::total_coins, gems = Preferences::total_gems;
    ASSERT_TRUE(driver().press(video));
    driver().advance(4);
    EXPECT_EQ(Preferences::total_coins, coins + c.coins);
    EXPECT_EQ(Preferences::total_gems, gems + c.gems);
    EXPECT_EQ(text_of("coins_button_txt"), std::to_string(Preferences::total_coins.get()));
    EXPECT_EQ(text_of("gems_button_txt"), std::to_string(Preferences::total_gems.get()));

    EXPECT_EQ(driver().find("spin_button") != nullptr, c.wheel);
    ASSERT_TRUE(driver().press(driver().find("achievements_button")));
    EXPECT_TRUE(driver().find("achievements_panel")->activeInHierarchy());
    ASSERT_TRUE(driver().press(driver().find("achievements_close")));
    EXPECT_FALSE(driver().find("achievements_panel")->activeInHierarchy());
  }
}

// While the wheel turns, its panel covers the restaurant pictures: a stray touch opens no map.
TEST_F(AdsTest, TheTurningWheelCoversTheRestaurantPictures) {
  driver().load_scene("WorldSelection");
  ASSERT_TRUE(driver().press(driver().find("spin_button")));
  driver().advance(0.5);
  EXPECT_FALSE(driver().press(driver().find("table_1")));
  driver().tap(driver().find("table_1"));
  driver().advance(1);
  EXPECT_EQ(driver().scene().name(), "WorldSelection");
}

}  // namespace
}  // namespace game::testing
