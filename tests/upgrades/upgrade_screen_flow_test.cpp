/*
 * Exercises the upgrade screen around the cards: the level-up claim, the shop panel and the play
 * button. Each test puts its starting state into static or singleton objects before load_scene,
 * because the screen picks up pending requests as it opens. Then it presses buttons or calls the
 * UI manager, and checks both the stored state and which panels are visible.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "economy/game_economy.h"
#include "platform/pointer_dispatcher.h"
#include "progression/loading_scene.h"
#include "state/game_manager_old.h"
#include "state/preferences.h"
#include "upgrades/upgrade_screen_fixture.h"
#include "upgrades/upgrade_ui_manager.h"

namespace game::testing {
namespace {

TEST_F(UpgradeScreenTest, PendingLevelUpIsShownAndClaimedOnce) {
  Preferences::MAIN_XP = 9;
  // 1 marks a reward as waiting. The balances start at 0, so what they hold after the claim is
  // exactly the reward, 900 coins and 10 gems at this level.
  Preferences::ClaimPref = 1;
  Preferences::total_coins = 0;
  Preferences::total_gems = 0;
  driver.load_scene("UpgradeScene");
  ASSERT_NE(GameEconomy::instance, nullptr);
  EXPECT_TRUE(shown("claimPannel"));
  EXPECT_EQ(text_of("coinRewardTxt"), "900");
  EXPECT_EQ(text_of("gemRewardTxt"), "10");

  ASSERT_TRUE(driver.press(driver.find("claim_button")));
  EXPECT_EQ(Preferences::ClaimPref, 0);
  EXPECT_EQ(Preferences::total_coins, 900);
  EXPECT_EQ(Preferences::total_gems, 10);
  EXPECT_FALSE(shown("claimPannel"));
  EXPECT_EQ(text_of("coins_txt"), "900");

  // Nothing pending: a second claim pays nothing.
  driver.find_object<UpgradeUIManager>()->ClaimClick();
  EXPECT_EQ(Preferences::total_coins, 900);
  EXPECT_EQ(Preferences::total_gems, 10);
}

TEST_F(UpgradeScreenTest, RequestedShopOpensOnTheGemPageAndClearsTheRequest) {
  // Both flags are one-shot requests: the screen must reset them, or the shop would open again on
  // a later visit.
  GameManager_old::Instance().shop_open = true;
  GameManager_old::Instance().is_gems_shop = true;
  driver.load_scene("UpgradeScene");
  driver.advance(0.5);
  EXPECT_TRUE(shown("gems_panel"));
  EXPECT_FALSE(shown("coins_panel"));
  EXPECT_FALSE(GameManager_old::Instance().shop_open);
  EXPECT_FALSE(GameManager_old::Instance().is_gems_shop);
  EXPECT_TRUE(shown("kitchen_panel"));
  EXPECT_FALSE(shown("ingrediatns_panel"));
}

// The close springs back elastically but never past nothing: the panel is not drawn mirrored,
// and from the press on none of its buttons takes a press until it opens again.
TEST_F(UpgradeScreenTest, TheShopsCloseShrinksToNothingWithoutTurningThePanelOver) {
  GameManager_old::Instance().shop_open = true;
  driver.load_scene("UpgradeScene");
  driver.advance(0.5);
  engine::GameObject& panel = *driver.find("coins_shop_panel");
  ASSERT_EQ(panel.transform().localScale().x, 1);
  // Taken while the panel is at full size, because the button's place on the screen changes as the
  // panel shrinks.
  const engine::Vec2 gem_tab = driver.screen_point_of(*driver.find("gems_button"));
  ASSERT_TRUE(driver.press(driver.find("shop_close_button")));
  // Keeps the lowest scale seen in any frame of the next second. A panel that sprang past nothing
  // would show a negative value here, even if it ended at 0.
  float smallest = 1;
  for (double end = driver.now() + 1.0; driver.now() < end; driver.step(1)) {
    const engine::Vec3 s = panel.transform().lossyScale();
    smallest = std::min({smallest, s.x, s.y});
    // Something behind the panel may take the touch; only the panel itself or one of its children
    // fails the test.
    const engine::GameObject* hit = engine::PointerDispatcher::hit_test(driver.scene(), gem_tab);
    ASSERT_FALSE(hit && hit->transform().IsChildOf(panel)) << "at " << driver.now() << " s: " << hit->name;
  }
  EXPECT_EQ(smallest, 0);
  EXPECT_EQ(panel.transform().localScale().x, 0);
  EXPECT_EQ(panel.transform().localScale().y, 0);

  driver.find_object<UpgradeUIManager>()->CoinShop();
  driver.advance(0.5);
  EXPECT_TRUE(driver.press(driver.find("gems_button")));
}

TEST_F(UpgradeScreenTest, PlayFromTheWorldOneScreenGoesThroughTheLoadingScreen) {
  // Starting from 0 shows that the 1 checked below was set by the press and is not left from an
  // earlier test.
  LoadingScene::SceneNumber = 0;
  driver.load_scene("UpgradeScene");
  driver.press(driver.find("play_button"));
  EXPECT_EQ(LoadingScene::SceneNumber, 1);
}

}  // namespace
}  // namespace game::testing
