#include <gtest/gtest.h>

#include "ads/ads_fixture.h"

namespace game::testing {
namespace {

using engine::AdFormat;
using engine::TestAdNetworkConfig;

// With nothing to show, every request returns at once and nothing covers the game.
TEST_F(AdsTest, WithEveryNetworkDownNothingIsShownAndTheGameGoesOn) {
  struct Case {
    const char* name;
    TestAdNetworkConfig config;
    Roles roles;
    bool reachable;
  };
  const std::vector<Case> cases{
      {"every role switched off", {}, {false, false, false}, true},
      {"no network has adverts", {.fill_rate = 0.0}, {}, true},
      {"every load fails", {.failure_rate = 1.0}, {}, true},
      {"offline", {}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    use_networks(c.config, c.roles);
    ads().set_reachable(c.reachable);
    open_screen({RewardButtonKind::Coins});
    driver().advance(3);
    const double before = driver().now();
    BriskoAds::instance->Show_Mediation_Interstatial();
    BriskoAds::instance->Show_Interstatial();
    BriskoAds::instance->Show_Rewarded_Video();
    BriskoAds::instance->Show_video_Ad();
    BriskoAds::instance->ShowBanner(BriskoAds::BannerPosition::BottomRight);
    EXPECT_FALSE(ads().covered());
    EXPECT_EQ(driver().runtime().timeScale, 1);
    EXPECT_FALSE(press(0));  // greyed
    EXPECT_FLOAT_EQ(opacity(0), 0.6f);
    driver().advance(1);
    EXPECT_NEAR(driver().now() - before, 1.0, 0.05);
    EXPECT_FALSE(controller().bannerView && controller().bannerView->banner_visible());
  }
}

TEST_F(AdsTest, TheWaterfallShowsTheFirstReadyNetworkAndLeavesTheOthersLoaded) {
  use_networks({.load_latency_seconds = 0.5, .show_seconds = 2});
  open_screen();
  driver().advance(1);
  AdsManager& ads_manager = controller();
  ASSERT_TRUE(ads_manager.interstitial->IsLoaded());
  ASSERT_TRUE(ads_manager.isLoaded);
  ASSERT_TRUE(ads_manager.videoPlacement->IsLoaded());

  // Mediation first: the second network's interstitial stays loaded for a later request.
  BriskoAds::instance->Show_Mediation_Interstatial();
  EXPECT_TRUE(ads_manager.interstitial->IsShowing());
  EXPECT_TRUE(ads_manager.isLoaded);
  EXPECT_TRUE(ads_manager.interstitialAd->IsLoaded());
  EXPECT_EQ(driver().runtime().timeScale, 0);  // the advert covers the game
  driver().advance(3.5);                       // closes after 2 s, reloads 1 s later
  EXPECT_EQ(driver().runtime().timeScale, 1);
  EXPECT_TRUE(ads_manager.interstitial->IsLoaded());

  // Without a mediation advert the second network's shows, and a new one loads 1 s later.
  test(ads().mediation()).config().fill_rate = 0;
  ads_manager.Load_Interstitial();
  driver().advance(1);
  BriskoAds::instance->Show_Mediation_Interstatial();
  EXPECT_FALSE(ads_manager.isLoaded);
  EXPECT_TRUE(ads_manager.videoPlacement->IsLoaded());
  driver().advance(3.6);
  EXPECT_TRUE(ads_manager.isLoaded);
  EXPECT_TRUE(ads_manager.didClose);

  // Then the video network.
  test(ads().second()).config().fill_rate = 0;
  ads_manager.Second_LoadInterstitial();
  driver().advance(1);
  BriskoAds::instance->Show_Mediation_Interstatial();
  EXPECT_TRUE(ads_manager.videoPlacement->IsShowing());
}

// A replaced interstitial that is still on screen stays there until the player closes it.
TEST_F(AdsTest, AnInterstitialOnScreenIsNotTakenAwayByTheNextLoad) {
  use_networks({.load_latency_seconds = 0.2, .show_seconds = 4});
  open_screen();
  driver().advance(1);
  auto shown = controller().interstitial;
  BriskoAds::instance->Show_Interstatial();
  driver().advance(2);  // the next one was made and loaded 1 s after the show
  EXPECT_NE(controller().interstitial, shown);
  EXPECT_TRUE(shown->IsShowing());
  driver().advance(2.5);
  EXPECT_TRUE(shown->disposed());
  EXPECT_TRUE(controller().interstitial->IsLoaded());
}

TEST_F(AdsTest, ManyBannerRequestsLeaveOneBannerOfOneNetwork) {
  open_screen();
  using Pos = BriskoAds::BannerPosition;
  for (int i = 0; i < 12; ++i) {
    BriskoAds::instance->Show_Mediation_Banner(i % 2 ? Pos::TopSmart : Pos::BottomSmart);
    BriskoAds::instance->ShowBanner(static_cast<Pos>(i % 8));
  }
  BriskoAds::instance->Show_Mediation_Banner(Pos::TopSmart);
  driver().advance(1);
  EXPECT_EQ(ads().second()->live_units(AdFormat::Banner), 1);
  EXPECT_TRUE(controller().adView->banner_visible());
  EXPECT_EQ(controller().currentAdViewPosition, AdsManager::AdPosition::Top);

  BriskoAds::instance->ShowBanner(Pos::BottomRight);  // takes the second network's banner away
  driver().advance(1);
  EXPECT_EQ(ads().mediation()->live_units(AdFormat::Banner), 1);
  EXPECT_EQ(ads().second()->live_units(AdFormat::Banner), 0);
  ASSERT_TRUE(controller().bannerView->banner_visible());
  EXPECT_EQ(controller().bannerView->banner_anchor(), engine::BannerAnchor::BottomRight);

  BriskoAds::instance->Hide_Banner();
  EXPECT_FALSE(controller().bannerView->banner_visible());
}

// Failed loads are asked again after 5 s while online, and not at all while offline.
TEST_F(AdsTest, FailedLoadsRetryAtMostEveryFiveSecondsAndNeverOffline) {
  for (const bool online : {true, false}) {
    SCOPED_TRACE(online ? "online" : "offline");
    restart();
    use_networks({.load_latency_seconds = 0.5, .failure_rate = 1.0});
    ads().set_reachable(online);
    open_screen({RewardButtonKind::Coins, RewardButtonKind::Gems});
    const int start = ads().mediation()->load_requests();
    driver().advance(31);
    const int retries = ads().mediation()->load_requests() - start;
    // Two chains retry on the mediation network (its interstitial and the shared video), so
    // at most two loads per 5.5 s (5 s wait, 0.5 s answer).
    if (online) {
      EXPECT_GE(retries, 2 * 5);
      EXPECT_LE(retries, 2 * 6);
    } else {
      EXPECT_EQ(retries, 0);
    }
  }
}

}  // namespace
}  // namespace game::testing
