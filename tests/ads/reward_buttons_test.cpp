#include <gtest/gtest.h>

#include "ads/ads_fixture.h"
#include "ads/brisko_rewarded_canvas.h"
#include "ads/brisko_rewarded_gems.h"
#include "ads/rewarded_levelmap.h"
#include "sim/reward_watcher.h"

namespace game::testing {
namespace {

using engine::TestAdNetworkConfig;

struct Balance {
  int coins, gems;
};
Balance balance() { return {Preferences::total_coins, Preferences::total_gems}; }

TEST_F(AdsTest, EachButtonPaysItsRewardOnceForAWatchedVideo) {
  struct Case {
    RewardButtonKind kind;
    int coins, gems;
  };
  const std::vector<Case> cases{{RewardButtonKind::Coins, 50, 0}, {RewardButtonKind::Gems, 0, 2},
                                {RewardButtonKind::MapCoins, 20, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coins ? c.coins : c.gems);
    restart();
    open_screen({c.kind});
    driver().advance(1);
    const Balance before = balance();
    ASSERT_TRUE(press(0));
    driver().advance(3);
    EXPECT_EQ(balance().coins, before.coins + c.coins);
    EXPECT_EQ(balance().gems, before.gems + c.gems);
    EXPECT_EQ(button(0).videos_paid(), 1);
  }
}

// Greyed at 0.6 and not pressable until some network has a video; pressable in the first
// frame after one is ready.
TEST_F(AdsTest, AButtonIsGreyedUntilAVideoIsReady) {
  use_networks({.load_latency_seconds = 2.0});
  open_screen({RewardButtonKind::Coins});
  EXPECT_FLOAT_EQ(opacity(0), 0.6f);
  EXPECT_FALSE(driver().find("reward_0")->GetComponent<engine::Button>()->interactable);
  const Balance before = balance();
  EXPECT_FALSE(press(0));
  driver().advance(2.05);
  EXPECT_FLOAT_EQ(opacity(0), 1.0f);
  EXPECT_TRUE(press(0));
  driver().advance(3);
  EXPECT_EQ(balance().coins, before.coins + 50);
}

// The mediation video is one shared object; only the button whose press showed it is paid.
TEST_F(AdsTest, OnlyThePressingButtonIsPaidForTheSharedVideo) {
  use_networks({}, {.mediation = true, .second = false, .video = false});
  open_screen({RewardButtonKind::Coins, RewardButtonKind::Gems, RewardButtonKind::Coins});
  driver().advance(1);
  const Balance before = balance();
  ASSERT_TRUE(press(1));
  driver().advance(4);
  EXPECT_EQ(balance().coins, before.coins);
  EXPECT_EQ(balance().gems, before.gems + 2);
  EXPECT_EQ(button(0).videos_paid() + button(2).videos_paid(), 0);
  // The next video loads and pays the next presser.
  ASSERT_TRUE(press(0));
  driver().advance(4);
  EXPECT_EQ(balance().coins, before.coins + 50);
  EXPECT_EQ(balance().gems, before.gems + 2);
}

TEST_F(AdsTest, ASkippedVideoPaysNothingExceptOnTheNetworkThatPaysOnItsStart) {
  struct Case {
    const char* network;
    Roles roles;
    int coins;
  };
  const std::vector<Case> cases{
      {"mediation", {true, false, false}, 0},
      {"video network", {false, false, true}, 0},
      {"second network", {false, true, false}, 50},  // pays when its impression is logged
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.network);
    restart();
    use_networks({.show_seconds = 1, .skip_rate = 1.0}, c.roles);
    open_screen({RewardButtonKind::Coins});
    driver().advance(1);
    const Balance before = balance();
    ASSERT_TRUE(press(0));
    driver().advance(3);
    EXPECT_EQ(balance().coins, before.coins + c.coins);
    EXPECT_TRUE(press(0)) << "the next video is ready after a skip";
  }
}

// The second network's video closes after its replacement was made: the one that closed is
// disposed, the new one stays ready.
TEST_F(AdsTest, TheSecondNetworkVideoThatClosedIsTheOneDisposed) {
  use_networks({.load_latency_seconds = 0.2, .show_seconds = 4}, {false, true, false});
  open_screen({RewardButtonKind::MapCoins});
  driver().advance(1);
  ASSERT_TRUE(button(0).isLoaded);
  const auto shown = button(0).rewardedVideoAd;
  const Balance before = balance();
  ASSERT_TRUE(press(0));
  driver().advance(3);  // paid at the start; a new video was made 2 s later
  EXPECT_EQ(balance().coins, before.coins + 20);
  EXPECT_NE(button(0).rewardedVideoAd, shown);
  EXPECT_TRUE(shown->IsShowing());
  driver().advance(2);
  EXPECT_TRUE(shown->disposed());
  EXPECT_FALSE(button(0).rewardedVideoAd->disposed());
  EXPECT_TRUE(button(0).isLoaded);
  EXPECT_EQ(balance().coins, before.coins + 20);
}

// A button that goes while its video shows is neither paid nor called back later.
TEST_F(AdsTest, ADestroyedButtonStopsListeningAndItsDelayedCallsDie) {
  use_networks({.show_seconds = 2}, {true, false, false});
  open_screen({RewardButtonKind::Coins, RewardButtonKind::Coins});
  driver().advance(1);
  const Balance before = balance();
  ASSERT_TRUE(press(0));
  driver().scene().Destroy(*driver().find("reward_0"));
  driver().advance(6);
  EXPECT_EQ(balance().coins, before.coins);
  ASSERT_TRUE(press(1));
  driver().advance(3);
  EXPECT_EQ(balance().coins, before.coins + 50);
  EXPECT_EQ(button(1).videos_paid(), 1);
}

// Every load failing with two buttons on screen: the shared video has one load at a time and
// each chain waits 5 s, so the number of requests stays small.
TEST_F(AdsTest, ForcedFailuresWithTwoButtonsKeepRequestsBounded) {
  use_networks({.load_latency_seconds = 0.1, .failure_rate = 1.0});
  open_screen({RewardButtonKind::Coins, RewardButtonKind::MapCoins});
  const int mediation_start = ads().mediation()->load_requests();
  const int second_start = ads().second()->load_requests();
  driver().advance(60);
  // Mediation: the interstitial and the shared video, 60 / 5.1 loads each at most.
  EXPECT_LE(ads().mediation()->load_requests() - mediation_start, 2 * 12);
  // Second network: its interstitial and one video per button.
  EXPECT_LE(ads().second()->load_requests() - second_start, 3 * 12);
  EXPECT_FALSE(press(0));
}

// Every load fails; the connection goes while the retries wait. When they come due, neither
// the buttons nor the controller asks any network again.
TEST_F(AdsTest, RetriesThatComeDueOfflineAskNoNetwork) {
  use_networks({.load_latency_seconds = 0.5, .failure_rate = 1.0});
  open_screen({RewardButtonKind::Coins, RewardButtonKind::Gems, RewardButtonKind::MapCoins});
  driver().advance(1);  // every first load has failed and waits to be asked again
  ads().set_reachable(false);
  auto requests = [&] {
    return ads().mediation()->load_requests() + ads().second()->load_requests() + ads().video()->load_requests();
  };
  const int offline_from = requests();
  driver().advance(12);
  EXPECT_EQ(requests(), offline_from);
}

TEST_F(AdsTest, ARewardOnTheUpgradeScreenRedrawsItsHeader) {
  Preferences::total_coins = 100;
  driver().load_scene("UpgradeScene");
  driver().advance(1);
  ASSERT_TRUE(driver().press(driver().find("coins_btn")));
  driver().advance(0.5);
  ASSERT_TRUE(driver().press(driver().find("free_button")));
  driver().advance(1);  // the page's buttons start loading when it is first shown
  ASSERT_TRUE(driver().press(driver().find("free_coins_watch")));
  driver().advance(3);
  EXPECT_EQ(Preferences::total_coins, 150);
  EXPECT_EQ(driver().find("coins_txt")->GetComponent<engine::Text>()->text, "150");
  ASSERT_TRUE(driver().press(driver().find("free_gems_watch")));
  driver().advance(3);
  EXPECT_EQ(driver().find("gems_txt")->GetComponent<engine::Text>()->text, std::to_string(Preferences::total_gems));
}

TEST_F(AdsTest, TheSimulatedPlayerWatchesEveryOfferedVideoOnce) {
  open_screen({RewardButtonKind::Coins, RewardButtonKind::Gems, RewardButtonKind::MapCoins});
  const Balance before = balance();
  const sim::VideoRewards paid = sim::RewardWatcher(driver()).watch_all();
  EXPECT_EQ(paid.videos, 3);
  EXPECT_EQ(paid.coins, 70);
  EXPECT_EQ(paid.gems, 2);
  EXPECT_EQ(balance().coins, before.coins + 70);
  EXPECT_EQ(balance().gems, before.gems + 2);
}

}  // namespace
}  // namespace game::testing
