/*
 * Checks the achievements and missions panel: its cards, their progress against a target, paying
 * out a reward once, and the two tabs. Counters live in the preferences under the card's key, so a
 * test sets them before it opens the scene and the panel. A card is looked up by that key, and its
 * order on the page is read from its sibling index. Claiming is followed through the balance, the
 * saved claim mark, the top bar and a second opening of the panel.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "rewards/game_constants.h"
#include "rewards/rewards_fixture.h"

namespace game::testing {
namespace {

class AchievementsTest : public RewardsTest {
 protected:
  // Throwing on an unknown key ends the test with the key in the message, where a null result
  // would crash at the caller.
  Achievment& card(const std::string& key) {
    for (const auto& c : panel().achivemnets)
      if (c->key() == key) return *c;
    throw std::runtime_error("no card " + key);
  }
  int place(const Achievment& c) { return c.transform().GetSiblingIndex(); }
  // Counted among the siblings on the card's own page, so it differs between tabs if they hold
  // different numbers of cards.
  int last_place(const Achievment& c) { return c.transform().parent()->transform().childCount() - 1; }
  void open_panel() {
    ASSERT_TRUE(driver.press(driver.find("achievements_button")));
    driver.step(2);
  }
};

TEST_F(AchievementsTest, ThereIsACardForEveryCounterOnTwoTabs) {
  open();
  open_panel();
  // The list below has 16 keys too, so finding each of them also shows that there are no further
  // cards.
  ASSERT_EQ(panel().achivemnets.size(), 16u);
  for (const char* key : {GameConstants::Food_on_Fire, GameConstants::Hot_Summer_Cold_Winter,
                          GameConstants::Famous_Restaurant_in_Town, GameConstants::Popular_Restaurant,
                          GameConstants::Be_a_Millionaire, GameConstants::Tips_Collector, GameConstants::presence_Reward,
                          GameConstants::Lucky_Chef, GameConstants::xp_Level_5, GameConstants::xp_Level_10,
                          GameConstants::xp_Level_15, GameConstants::Bad_Day, GameConstants::Star_Chef,
                          GameConstants::New_World, GameConstants::Recognized_Chef, GameConstants::Big_investor}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(card(key).nameOfAcievmentOrMission->text, key);
    EXPECT_GT(card(key).total, 0);
  }
}

TEST_F(AchievementsTest, ProgressShowsAgainstTheTargetAndNeverBeyondIt) {
  // 40 of 100 gives a fill of 0.4. The 900 below exceeds its target of 500 and must show as
  // 500/500 with a full bar.
  driver.prefs().SetInt(GameConstants::Famous_Restaurant_in_Town, 40);
  driver.prefs().SetInt(GameConstants::Popular_Restaurant, 900);
  open();
  open_panel();
  Achievment& part = card(GameConstants::Famous_Restaurant_in_Town);
  EXPECT_EQ(part.statusText->text, "40/100");
  EXPECT_FLOAT_EQ(part.filler->fillAmount, 0.4f);
  EXPECT_FALSE(part.claimButton->activeSelf());
  Achievment& over = card(GameConstants::Popular_Restaurant);
  EXPECT_EQ(over.statusText->text, "500/500");
  EXPECT_FLOAT_EQ(over.filler->fillAmount, 1.0f);
  EXPECT_TRUE(over.claimButton->activeSelf());
  EXPECT_EQ(place(over), 0) << "a card ready to claim stands first on its page";
}

TEST_F(AchievementsTest, ACardPaysOnceAndThenSinksToTheBottom) {
  driver.prefs().SetInt(GameConstants::Food_on_Fire, 25);
  open();
  // Emptied after opening and before the claim, so the balance afterwards equals the card's reward
  // exactly.
  Preferences::total_coins = 0;
  Preferences::total_gems = 0;
  open_panel();
  ASSERT_TRUE(driver.press(driver.find("achievements_tab_1")));
  Achievment& fire = card(GameConstants::Food_on_Fire);
  // Read before the claim, so the test holds when the reward amounts are retuned.
  const int coins = fire.coinsReward, gems = fire.gemsReward;
  EXPECT_EQ(fire.statusText->text, "10/10");
  const std::string claim = fire.gameObject().name + "_claim";
  ASSERT_TRUE(driver.press(driver.find(claim)));
  EXPECT_EQ(Preferences::total_coins, coins);
  EXPECT_EQ(Preferences::total_gems, gems);
  // The claim is saved as the text "True" under the prefix plus the card's key; this is what the
  // reopened panel has to go by.
  EXPECT_EQ(driver.prefs().GetString(std::string(Achievment::kClaimedPrefix) + GameConstants::Food_on_Fire), "True");
  EXPECT_GE(top_bar().redraws, 1);
  EXPECT_FALSE(driver.press(driver.find(claim)));
  // Calls the handler directly, past the button that no longer reacts: the card itself must refuse
  // a second payment.
  fire.clickOnClaimButton();
  EXPECT_EQ(Preferences::total_coins, coins);

  // Reopened: still claimed, at the bottom, its reward no longer offered.
  ASSERT_TRUE(driver.press(driver.find("achievements_close")));
  open();
  open_panel();
  panel().clickOnEnableMode(1);
  // Looked up afresh, because the scene has been opened again and the earlier reference belongs to
  // the previous panel.
  Achievment& again = card(GameConstants::Food_on_Fire);
  EXPECT_TRUE(again.isClaimed);
  EXPECT_FALSE(again.claimButton->activeSelf());
  EXPECT_EQ(place(again), last_place(again));
  EXPECT_TRUE(again.claimedMark->activeSelf());
  EXPECT_FALSE(again.rewardRow->activeSelf());
  // The saved claim must also hold against a direct call on the new card.
  again.clickOnClaimButton();
  EXPECT_EQ(Preferences::total_coins, coins);
}

TEST_F(AchievementsTest, ATargetOfZeroShowsAFullBar) {
  open();
  open_panel();
  Achievment& c = card(GameConstants::Lucky_Chef);
  // The target is forced to 0 after opening, and updateAchievments must then redraw without
  // dividing 0 by 0, which would make the fill NaN.
  c.total = 0;
  c.updateAchievments();
  EXPECT_FALSE(std::isnan(c.filler->fillAmount));
  EXPECT_FLOAT_EQ(c.filler->fillAmount, 1.0f);
  EXPECT_EQ(c.statusText->text, "0/0");
}

TEST_F(AchievementsTest, TheTabsSwapPagesPicturesAndColours) {
  open();
  open_panel();
  EXPECT_TRUE(shown("achievements_page"));
  EXPECT_FALSE(shown("missions_page"));
  ASSERT_TRUE(driver.press(driver.find("achievements_tab_1")));
  EXPECT_FALSE(shown("achievements_page"));
  EXPECT_TRUE(shown("missions_page"));
  // Sprite 0 is the picture of the selected tab and sprite 1 that of the other, so after choosing
  // tab 1 the indexes are crossed.
  EXPECT_EQ(panel().achievmentsAndMissionsImages[1]->sprite, panel().whiteAndBlackSprites[0]);
  EXPECT_EQ(panel().achievmentsAndMissionsImages[0]->sprite, panel().whiteAndBlackSprites[1]);
  const auto label_colour = [&](int tab) {
    return driver.find("achievements_tab_" + std::to_string(tab) + "_label")->GetComponent<engine::Text>()->color;
  };
  EXPECT_EQ(label_colour(1), AchievmentAndMissionManager::kSelectedText);
  EXPECT_EQ(label_colour(0), AchievmentAndMissionManager::kOtherText);
  ASSERT_TRUE(driver.press(driver.find("achievements_close")));
  EXPECT_FALSE(shown("achievements_panel"));
}

}  // namespace
}  // namespace game::testing
