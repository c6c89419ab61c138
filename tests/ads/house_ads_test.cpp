/*
 * Shows house adverts through BriskoAds and checks them in the scene, where the advert and its
 * controls are objects found by name and pressed like the game's own. use_house() swaps the
 * driver's networks, so it has to come before open_screen(), and the second that follows gives the
 * first adverts time to load. The game clock, the coin balance and the browser's list of opened
 * pages then tell what an advert did.
 */
#include <gtest/gtest.h>

#include "ads/ads_fixture.h"
#include "platform/browser.h"
#include "platform/house_ad_network.h"
#include "platform/panel.h"
#include "platform/text.h"

namespace game::testing {
namespace {

const engine::HouseGame kGame{"Soup Shop", "house_game_soup", "https://soup.example/store", "Ladle it out!"};

class HouseAdsTest : public AdsTest {
 protected:
  // The house network in the given roles, one game, the close control after 3 s.
  void use_house(Roles roles) {
    engine::HouseAdConfig config;
    config.games = {kGame};
    config.close_after_seconds = 3;
    config.rewarded_seconds = 5;
    // A role that is on gets a network object of its own; a null one leaves the role without any.
    auto house = [&](bool on) -> std::unique_ptr<engine::AdNetwork> {
      return on ? std::make_unique<engine::HouseAdNetwork>("house", config) : nullptr;
    };
    use_networks(std::make_unique<engine::AdServices>(std::make_shared<bool>(true), house(roles.mediation),
                                                      house(roles.second), house(roles.video)));
  }
  std::string text_of(const char* name) {
    engine::GameObject* o = driver().find(name);
    return o ? o->GetComponent<engine::Text>()->text : "<none>";
  }
  const std::vector<std::string>& opened() {
    // The cast is unchecked: it holds only while the driver's browser service is a
    // RecordingBrowser.
    return static_cast<engine::RecordingBrowser&>(*driver().runtime().services().browser).opened();
  }
};

TEST_F(HouseAdsTest, AnInterstitialCoversTheGameAndOffersItsCloseControlAfterAFewSeconds) {
  use_house({});
  open_screen({RewardButtonKind::Coins});
  driver().advance(1);
  BriskoAds::instance->Show_Mediation_Interstatial();
  driver().step(1);
  ASSERT_NE(driver().find("house_advert"), nullptr);
  EXPECT_EQ(text_of("house_advert_title"), "Soup Shop");
  EXPECT_EQ(driver().find("house_advert_picture")->GetComponent<engine::Image>()->sprite, "house_game_soup");
  EXPECT_EQ(driver().runtime().timeScale, 0);
  EXPECT_EQ(text_of("house_advert_countdown"), "3");
  EXPECT_FALSE(driver().press(driver().find("house_advert_close")));
  EXPECT_FALSE(driver().press(driver().find("reward_0"))) << "the advert takes every press";

  ASSERT_TRUE(driver().press(driver().find("house_advert_play")));
  ASSERT_EQ(opened().size(), 1u);
  EXPECT_EQ(opened().front(), kGame.link);

  // timeScale is still 0 here, so the countdown has to run on time that the pause does not stop.
  // Opening the game's page has not closed the advert either.
  driver().advance(3);
  ASSERT_TRUE(driver().press(driver().find("house_advert_close")));
  driver().step(1);
  EXPECT_EQ(driver().find("house_advert"), nullptr);
  EXPECT_EQ(driver().runtime().timeScale, 1);
}

// The advert stays over the next scene, which waits under it (its game time stands still).
TEST_F(HouseAdsTest, AnInterstitialStaysOverASceneLoadedUnderIt) {
  use_house({});
  open_screen();
  driver().advance(1);
  BriskoAds::instance->Show_Mediation_Interstatial();
  driver().runtime().LoadScene("UpgradeScene");
  driver().advance(1);
  ASSERT_EQ(driver().scene().name(), "UpgradeScene");
  ASSERT_NE(driver().find("house_advert"), nullptr);
  const double game_time = driver().now();
  // With the second before it this makes 3.5 s, past the 3 s after which the close control works,
  // although game time has not moved at all.
  driver().advance(2.5);
  EXPECT_EQ(driver().now(), game_time);
  ASSERT_TRUE(driver().press(driver().find("house_advert_close")));
  driver().advance(1);
  EXPECT_GT(driver().now(), game_time);
}

TEST_F(HouseAdsTest, ARewardedAdvertPaysOnlyWhenItsBarHasRunOut) {
  // With mediation alone, no other network can step in and pay for the press.
  use_house({true, false, false});
  open_screen({RewardButtonKind::Coins});
  driver().advance(1);
  const int coins = Preferences::total_coins;
  ASSERT_TRUE(press(0));
  // The close control works from 3 s but the reward takes 5 s, so an early close is possible. The
  // 1.9 s left read as "2 s" because the text rounds up.
  driver().advance(3.1);
  EXPECT_EQ(text_of("house_advert_reward"), "Reward in 2 s");
  ASSERT_TRUE(driver().press(driver().find("house_advert_close")));  // skipped
  // Long enough both for a late payment to show up and for the next video to load for the second
  // press.
  driver().advance(2);
  EXPECT_EQ(Preferences::total_coins, coins);

  ASSERT_TRUE(press(0));
  driver().advance(5.1);
  EXPECT_EQ(text_of("house_advert_reward"), "Reward earned!");
  ASSERT_TRUE(driver().press(driver().find("house_advert_close")));
  driver().advance(0.5);
  EXPECT_EQ(Preferences::total_coins, coins + 50);
}

TEST_F(HouseAdsTest, ABannerStandsAtItsPlaceAndOpensTheGamesPage) {
  use_house({});
  open_screen();
  BriskoAds::instance->ShowBanner(BriskoAds::BannerPosition::BottomRight);
  driver().advance(1);
  engine::GameObject* strip = driver().find("house_banner_strip");
  ASSERT_NE(strip, nullptr);
  const engine::Vec3 at = strip->transform().position();
  // The expected position is (480, -335): measured from the middle of the screen, to the right and
  // down.
  EXPECT_FLOAT_EQ(at.x, 640 - 160);
  EXPECT_FLOAT_EQ(at.y, -360 + 25);
  ASSERT_TRUE(driver().press(strip));
  EXPECT_EQ(opened().back(), kGame.link);

  BriskoAds::instance->Hide_Banner();
  driver().step(1);
  EXPECT_EQ(driver().find("house_banner_strip"), nullptr);
}

TEST_F(HouseAdsTest, ABannerLeavesTheScreenWhileADialogIsOpenAndComesBackAfter) {
  use_house({});
  open_screen();
  engine::GameObject& dialog = driver().scene().CreateObject("some_dialog");
  dialog.AddComponent<engine::Panel>();
  dialog.transform().setLocalScale({0, 0, 1});  // hidden as dialogs are
  BriskoAds::instance->ShowBanner(BriskoAds::BannerPosition::BottomRight);
  driver().advance(1);
  ASSERT_NE(driver().find("house_banner_strip"), nullptr);

  // The dialog object is active all along; its scale alone makes it count as open. No banner call
  // is made from here on, so the strip has to go and return by itself.
  dialog.transform().setLocalScale({1, 1, 1});
  driver().step(2);
  EXPECT_EQ(driver().find("house_banner_strip"), nullptr);
  EXPECT_FALSE(controller().bannerView->banner_visible());

  dialog.transform().setLocalScale({0, 0, 1});
  driver().step(2);
  EXPECT_NE(driver().find("house_banner_strip"), nullptr);
  EXPECT_TRUE(controller().bannerView->banner_visible());
}

}  // namespace
}  // namespace game::testing
