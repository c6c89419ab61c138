#include <gtest/gtest.h>

#include "state/game_manager_old.h"
#include "platform/settings.h"
#include "progression/journey_fixture.h"

namespace game::testing {
namespace {

TEST_F(JourneyTest, TheMainMenuShowsItsBannerAfterASecondAndItsButtonsLeadWhereTheySay) {
  driver.load_scene("MainMenu");
  driver.advance(0.9);
  EXPECT_EQ(AdRequests::current().banners_shown, 0);
  driver.advance(0.2);
  EXPECT_EQ(AdRequests::current().banners_shown, 1);

  ASSERT_TRUE(press("more_games_button"));
  ASSERT_TRUE(press("privacy_button"));
  const engine::WebSettings web;
  EXPECT_EQ(opened_pages(), (std::vector<std::string>{web.more_games, web.privacy_policy}));
  ASSERT_TRUE(press("ads_button"));
  EXPECT_EQ(interstitials(), 1);

  ASSERT_TRUE(press("shop_button"));
  EXPECT_EQ(scene_name(), "UpgradeScene");
  driver.advance(0.5);
  EXPECT_TRUE(shown("coins_panel"));
  ASSERT_TRUE(press("shop_close_button"));
  ASSERT_TRUE(press("cross_button"));
  EXPECT_EQ(scene_name(), "MainMenu");

  ASSERT_TRUE(press("play_button"));
  EXPECT_EQ(scene_name(), "WorldSelection");
}

}  // namespace
}  // namespace game::testing
