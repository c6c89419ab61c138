/*
 * Plays the world selection screen: buying worlds 2 and 3, the level needed for that, entering an
 * open world, and claiming a waiting reward. The open helper writes the balance and level before
 * loading the scene, and choose presses a world's picture and waits for its dialog. While a dialog
 * or the claim panel is up the pictures must not take touches, so the tests follow their BoxArea
 * through closing as well. Names are crossed throughout: T3 dialogs and UNLOCK_TABLE3 belong to
 * world 2, T2 dialogs to world 3.
 */
#include <gtest/gtest.h>

#include "platform/box_area.h"
#include "platform/sprite_renderer.h"
#include "progression/journey_fixture.h"
#include "progression/world_selection.h"
#include "rewards/achievment_and_mission_handler.h"
#include "state/preferences.h"
#include "worlds/world_facts.h"

namespace game::testing {
namespace {

class WorldSelectionTest : public JourneyTest {
 protected:
  // Unlock flags and the waiting reward are not reset here, so a test that needs them sets them
  // itself before calling.
  void open(int coins, int gems, int xp_level) {
    Preferences::total_coins = coins;
    Preferences::total_gems = gems;
    Preferences::MAIN_XP = xp_level;
    driver.load_scene("WorldSelection");
  }
  bool touchable(int world) {
    return driver.find("table_" + std::to_string(world))->GetComponent<engine::BoxArea>()->enabled;
  }
  std::string picture(int world) {
    return driver.find("table_" + std::to_string(world))->GetComponent<engine::SpriteRenderer>()->sprite;
  }
  WorldSelection& selection() { return *driver.find_object<WorldSelection>(); }
  // Returns whether the press was accepted. An open world may already have changed the scene by
  // then, so callers check the scene or the dialog themselves.
  bool choose(int world) {
    const bool pressed = press("table_" + std::to_string(world));
    driver.advance(0.4);  // the dialog pops in
    return pressed;
  }
};

TEST_F(WorldSelectionTest, ExactlyThePriceBuysWorldTwoAndOnlyItsPictureIsTouchableAgainAtOnce) {
  // Exactly the limits: 2500 coins and 10 gems are the price and 4 is the lowest level that may
  // buy, so both balances end at 0.
  open(2500, 10, 4);
  ASSERT_TRUE(choose(2));
  EXPECT_TRUE(shown("T3DialogueBox"));  // the crossed names: world 2's dialog
  EXPECT_TRUE(shown("t3_unlock_now"));
  EXPECT_FALSE(shown("t3_unlock_at_xp4"));
  EXPECT_FALSE(touchable(1));
  ASSERT_TRUE(press("t3_unlock_now"));
  EXPECT_EQ(Preferences::Table2_Unlocked, 1);
  EXPECT_EQ(Preferences::Table3_Unlocked, 0);
  EXPECT_EQ(Preferences::total_coins, 0);
  EXPECT_EQ(Preferences::total_gems, 0);
  EXPECT_EQ(AchievmentAndMissionHandler::New_World, 1);
  EXPECT_EQ(text_of("coins_button_txt"), "0");
  EXPECT_EQ(picture(2), selection().card(2)->open_sprite);
  EXPECT_FALSE(shown("T3DialogueBox"));
  // Buying gives back only the picture of the new world; 1 and 3 wait until EnableAllButtons has
  // run its delay.
  EXPECT_TRUE(touchable(2));
  EXPECT_FALSE(touchable(1));
  EXPECT_FALSE(touchable(3));
  selection().EnableAllButtons();
  // The delay ends between 0.6 s and 0.7 s after the call, which is why other tests wait 0.7 s
  // before expecting touchable pictures.
  driver.advance(0.6);
  EXPECT_FALSE(touchable(1));
  driver.advance(0.1);
  EXPECT_TRUE(touchable(1));
  EXPECT_TRUE(touchable(3));

  selection().UNLOCK_TABLE3();  // bought already: nothing more to pay
  EXPECT_EQ(Preferences::total_coins, 0);
  driver.load_scene("WorldSelection");
  EXPECT_EQ(picture(2), selection().card(2)->open_sprite);
  EXPECT_NE(picture(3), selection().card(3)->open_sprite);
}

TEST_F(WorldSelectionTest, TooFewCoinsOrGemsBuyNothingAndTheDialogStaysOpen) {
  // One coin short, then one gem short. Level 6 is high enough, so the balance alone refuses the
  // purchase.
  for (const auto& [coins, gems] : {std::pair{2499, 10}, std::pair{2500, 9}}) {
    open(coins, gems, 6);
    ASSERT_TRUE(choose(3));
    EXPECT_TRUE(shown("T2DialogueBox"));
    ASSERT_TRUE(press("t2_unlock_now"));
    EXPECT_EQ(Preferences::Table3_Unlocked, 0);
    EXPECT_EQ(Preferences::total_coins, coins);
    EXPECT_EQ(Preferences::total_gems, gems);
    EXPECT_TRUE(shown("T2DialogueBox"));
  }
}

TEST_F(WorldSelectionTest, BelowXpLevelFourTheDialogShowsTheNoticeAndItsCloseMakesThePicturesTouchable) {
  // The balance is ample, so level 3 alone withholds the unlock button.
  open(9000, 90, 3);
  ASSERT_TRUE(choose(2));
  EXPECT_TRUE(shown("t3_unlock_at_xp4"));
  EXPECT_FALSE(shown("t3_unlock_now"));
  ASSERT_TRUE(press("T3DialogueBox_close"));
  EXPECT_FALSE(shown("T3DialogueBox"));
  driver.advance(0.7);
  for (int world : {1, 2, 3}) EXPECT_TRUE(touchable(world)) << world;
}

TEST_F(WorldSelectionTest, AnOpenWorldGoesToItsMapOrSaysItIsBeingRenovated) {
  Preferences::Table2_Unlocked = 1;
  Preferences::Table3_Unlocked = 1;
  for (int world : {2, 3}) {
    SCOPED_TRACE("world " + std::to_string(world));
    // Facts count from 0: world 3 is entry 2.
    const WorldFacts& facts = *world_facts(world - 1);
    // The expectation follows the registry: with the kitchen scene registered the press must reach
    // the level map, without it the renovation notice must appear.
    const bool kitchen_built = driver.runtime().registry().position_of(facts.level_scene).has_value();
    // No coins and level 1: an unlocked world asks for neither.
    open(0, 0, 1);
    ASSERT_TRUE(choose(world));
    if (kitchen_built) {
      EXPECT_EQ(scene_name(), facts.level_map);
      continue;
    }
    EXPECT_TRUE(shown("under_renovation_dialogue"));
    EXPECT_EQ(scene_name(), "WorldSelection");
    ASSERT_TRUE(press("renovation_ok"));
    driver.advance(0.7);
    // Dismissing the notice must leave the screen usable, so world 1 still opens its map.
    ASSERT_TRUE(choose(1));
    EXPECT_EQ(scene_name(), "LevelMap");
  }
}

TEST_F(WorldSelectionTest, AWaitingRewardOpensTheClaimPanelAndClaimingMakesThePicturesTouchable) {
  Preferences::ClaimPref = 1;
  // Level 9 offers 900 coins and 10 gems. On top of the 100 and 1 set here, claiming must give
  // 1000 and 11.
  open(100, 1, 9);
  EXPECT_TRUE(shown("claimPannel"));
  EXPECT_EQ(text_of("coinRewardTxt"), "900");
  EXPECT_EQ(text_of("gemRewardTxt"), "10");
  EXPECT_EQ(text_of("next_coin_reward_txt"), "900");
  for (int world : {1, 2, 3}) EXPECT_FALSE(touchable(world)) << world;
  ASSERT_TRUE(press("claim_button"));
  EXPECT_EQ(Preferences::ClaimPref, 0);
  EXPECT_EQ(Preferences::total_coins, 1000);
  EXPECT_EQ(Preferences::total_gems, 11);
  EXPECT_EQ(text_of("coins_button_txt"), "1000");
  EXPECT_FALSE(shown("claimPannel"));
  driver.advance(0.7);
  for (int world : {1, 2, 3}) EXPECT_TRUE(touchable(world)) << world;
}

}  // namespace
}  // namespace game::testing
