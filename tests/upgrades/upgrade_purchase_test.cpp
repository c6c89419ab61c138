/*
 * Checks what buying an upgrade card does to the balances, the saved step, the XP and the texts on
 * the card. The screen tests seed the static Preferences, load an upgrade scene, then press a
 * card's buy button through the fixture and compare stored values with what is shown. Levels and
 * saved steps are set before load_scene, since the cards show their state from them once the scene
 * is up. The last test leaves the screen out and calls UpgradeItem on a bare component.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio_source.h"
#include "platform/image.h"
#include "rewards/achievment_and_mission_handler.h"
#include "shop/shop.h"
#include "state/preferences.h"
#include "upgrades/upgrade.h"
#include "upgrades/upgrade_manager.h"
#include "upgrades/upgrade_screen_fixture.h"
#include "upgrades/world1_upgrades.h"
#include "upgrades/world2_upgrades.h"

namespace game::testing {
namespace {

using Handler = AchievmentAndMissionHandler;

// The first furnace step costs 600 coins and 10 gems, exactly the balance, so a purchase must be
// allowed when price and balance are equal.
TEST_F(UpgradeScreenTest, ExactPriceLeavesNothingAndCountsThePurchase) {
  Preferences::total_coins = 600;
  Preferences::total_gems = 10;
  driver.load_scene("T2UpgradeScene");

  ASSERT_TRUE(buy("T2FurnaceUpgrade"));
  EXPECT_EQ(Preferences::total_coins, 0);
  EXPECT_EQ(Preferences::total_gems, 0);
  EXPECT_EQ(Preferences::t2_furncae_update, 1);
  EXPECT_EQ(text_of("coins_txt"), "0");
  EXPECT_EQ(text_of("gems_txt"), "0");
  EXPECT_EQ(driver.find("upgrade")->GetComponent<engine::AudioSource>()->play_count(), 1);

  // The next step shows at once; paying it too counts both prices that were paid.
  EXPECT_EQ(text_of("T2FurnaceUpgrade_coins"), "900");
  // The balance is refilled without reloading the scene, so the purchase has to go by the stored
  // values at the moment of the press. Afterwards Big_investor holds the coins spent, 600 + 900 =
  // 1500, and Recognized_Chef the gems, 10 + 12 = 22.
  Preferences::total_coins = 900;
  Preferences::total_gems = 12;
  ASSERT_TRUE(buy("T2FurnaceUpgrade"));
  EXPECT_EQ(Preferences::UpgradesTotalCounter, 2);
  EXPECT_EQ(Handler::Big_investor, 600 + 900);
  EXPECT_EQ(Handler::Recognized_Chef, 10 + 12);
}

TEST_F(UpgradeScreenTest, PurchaseCrossingTheXpThresholdLevelsUp) {
  Preferences::total_coins = 1000;
  Preferences::subXP = 240;
  Preferences::totalXP = 250;
  // The level is read, not set, so the test only relies on it rising by one.
  const int level = Preferences::MAIN_XP;
  driver.load_scene("UpgradeScene");

  // 240 + 60 = 300 passes the threshold of 250. The 50 left over are dropped, subXP restarts at 0,
  // the threshold grows by 100 to 350, and ClaimPref becomes 1 for the reward still to be claimed.
  ASSERT_TRUE(buy("KababPlateUpgrade"));  // +60
  EXPECT_EQ(Preferences::subXP, 0);
  EXPECT_EQ(Preferences::totalXP, 350);
  EXPECT_EQ(Preferences::MAIN_XP, level + 1);
  EXPECT_EQ(Preferences::ClaimPref, 1);
  EXPECT_EQ(text_of("xp_text"), "0 / 350");
  EXPECT_EQ(text_of("main_xp_text"), std::to_string(level + 1));
}

// One card with a single step left. The texts are those shown before that step is bought, and
// `stored` is the saved step at that time.
struct StepCase {
  const char* scene;
  const char* card;
  // Points at the static preference itself, so the loop can both seed it and read it back after
  // the purchase.
  const IntPref* key;
  int stored;
  bool on_ingredients_tab;
  const char* coins;
  const char* gems;
  const char* xp;
  const char* quantity;
  const char* advantage;
  const char* picture;
  const char* picture_after_buying;  // the last picture once the card is "MAX"
};

TEST_F(UpgradeScreenTest, LastStepTurnsTheCardToMaxWithItsLastPicture) {
  // In these rows the picture's number equals the stored step: the furnace goes from 2 to 3 and
  // its picture from card_pizza_oven_2 to card_pizza_oven_3. The cards have different step counts,
  // so "MAX" is reached at 2, 3 and 1.
  const std::vector<StepCase> cases{
      {"UpgradeScene", "KababUpgrade", &Preferences::kabab_Update, 1, true, "700", "0", "+70", "Kebab x 3",
       "Price 7 to 9", "card_kebab_1", "card_kebab_2"},
      {"T2UpgradeScene", "T2FurnaceUpgrade", &Preferences::t2_furncae_update, 2, false, "1200", "16", "+22",
       "Pizza Oven x 3", "4 Furncaces", "card_pizza_oven_2", "card_pizza_oven_3"},
      {"T2UpgradeScene", "T2RectPizzaUpgrade", &Preferences::t2_rect_pizza_update, 0, false, "700", "0", "+14",
       "Rect Pizza Plate x 2", "2 Working Plates", "card_rect_pizza_plate_0", "card_rect_pizza_plate_1"},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.card);
    // High levels and full balances keep locks and prices from interfering, so only the steps
    // decide the result.
    Preferences::Level_Locking = 40;
    Preferences::T2Level_Locking = 50;
    *c.key = c.stored;
    Preferences::total_coins = 5000;
    Preferences::total_gems = 100;
    driver.load_scene(c.scene);
    // The kebab card sits on the ingredients tab, which has to be opened before the card is read
    // and bought.
    if (c.on_ingredients_tab) {
      ASSERT_TRUE(driver.press(driver.find("ing_button")));
    }
    const std::string card = c.card;
    EXPECT_EQ(text_of(card + "_coins"), c.coins);
    EXPECT_EQ(text_of(card + "_gems"), c.gems);
    EXPECT_EQ(text_of(card + "_xp"), c.xp);
    EXPECT_EQ(text_of(card + "_quantity"), c.quantity);
    EXPECT_EQ(text_of(card + "_advantage"), c.advantage);
    EXPECT_EQ(driver.find(card + "_picture")->GetComponent<engine::Image>()->sprite, c.picture);

    ASSERT_TRUE(buy(card));
    EXPECT_EQ(*c.key, c.stored + 1);
    EXPECT_EQ(text_of(card + "_xp"), "MAX");
    EXPECT_EQ(text_of(card + "_quantity"), "MAX");
    EXPECT_EQ(text_of(card + "_advantage"), "MAX");
    EXPECT_FALSE(shown(card + "_coins"));
    EXPECT_FALSE(shown(card + "_gems"));
    EXPECT_EQ(driver.find(card + "_picture")->GetComponent<engine::Image>()->sprite, c.picture_after_buying);
    // Money is not the reason for this refusal: after the kebab step, for example, 4300 of the
    // 5000 coins are left.
    EXPECT_FALSE(buy(card));
  }
}

TEST_F(UpgradeScreenTest, FurnaceIsMaxOnlyAtItsThirdStep) {
  // Two steps are bought out of three, so the last one must still be on offer with its own price,
  // 1200 coins and 16 gems.
  Preferences::t2_furncae_update = 2;
  driver.load_scene("T2UpgradeScene");
  auto* furnace = driver.find_object<T2FurnaceUpgrade>();
  ASSERT_NE(furnace, nullptr);
  EXPECT_EQ(furnace->table().step_count(), 3);
  EXPECT_EQ(furnace->coinPrice, 1200);
  EXPECT_EQ(furnace->gemPrice, 16);
  EXPECT_TRUE(furnace->upgrade_button->interactable);
}

TEST_F(UpgradeScreenTest, StoredLevelAboveTheStepsShowsMaxAndCannotBeBought) {
  // 7 lies beyond the card's steps. The card works with a limited number, 2, while the saved 7 is
  // left as it is.
  Preferences::kababPlateUpdate = 7;
  Preferences::total_coins = 5000;
  driver.load_scene("UpgradeScene");
  auto* card = driver.find_object<KababPlateUpgrade>();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(text_of("KababPlateUpgrade_xp"), "MAX");
  EXPECT_EQ(card->upgradeNumber, 2);
  EXPECT_FALSE(card->upgrade_button->interactable);
  EXPECT_FALSE(buy("KababPlateUpgrade"));

  // Even called directly, the purchase path charges nothing for a card with no step left.
  EXPECT_FALSE(card->upgrade_manager->ReceiveUpgrade(*card));
  // The refused calls must leave no trace: coins, saved step and purchase counter are all
  // unchanged.
  EXPECT_EQ(Preferences::total_coins, 5000);
  EXPECT_EQ(Preferences::kababPlateUpdate, 7);
  EXPECT_EQ(Preferences::UpgradesTotalCounter, 0);
}

TEST_F(UpgradeScreenTest, WorldTwoCardStaysLockedBelowItsLevelWhateverWorldOne) {
  Preferences::Level_Locking = 40;
  // World one stands at 40 and world two at 3, one short of the 4 this card needs. If the card
  // looked at the wrong world's level, it would be open here.
  Preferences::T2Level_Locking = 3;
  Preferences::total_coins = 5000;
  driver.load_scene("T2UpgradeScene");
  EXPECT_TRUE(shown("T2RectPizzaUpgrade_lock"));
  EXPECT_EQ(text_of("T2RectPizzaUpgrade_lock_text"), "UNLOCK at Level 4");
  EXPECT_FALSE(shown("T2RectPizzaUpgrade_coins"));
  EXPECT_FALSE(shown("T2RectPizzaUpgrade_xp"));
  EXPECT_FALSE(buy("T2RectPizzaUpgrade"));
  EXPECT_EQ(Preferences::t2_rect_pizza_update, 0);
  EXPECT_FALSE(shown("T2FurnaceUpgrade_lock"));  // level-1 cards are open

  // Reaching the level exactly is enough to unlock. The scene is loaded again so that the card is
  // set up with the new level.
  Preferences::T2Level_Locking = 4;
  driver.load_scene("T2UpgradeScene");
  EXPECT_FALSE(shown("T2RectPizzaUpgrade_lock"));
  EXPECT_TRUE(buy("T2RectPizzaUpgrade"));
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// Adds nothing to Upgrade, so the test sees the base class's XP rule alone.
class PlainCard : public Upgrade {
 public:
  ENGINE_COMPONENT(PlainCard)
};

// The XP rule runs for any gain: a card worth no XP (or a negative amount) adds nothing but
// still levels up progress that has reached its threshold.
TEST(UpgradeXp, APurchaseRunsTheLevelUpCheckWhateverTheCardsXp) {
  // Progress starts at the threshold, 250 of 250, so each gain must end in a level-up. If -5 were
  // really added, 245 would fall below the threshold and the level would stay at 1. With 10, the
  // surplus is dropped and subXP is 0 again.
  for (const int xp : {0, -5, 10}) {
    SCOPED_TRACE(xp);
    sim::Driver driver;
    driver.runtime().registry().add("card", [](engine::Scene& s) { s.CreateObject("card").AddComponent<PlainCard>(); });
    driver.load_scene("card");
    Preferences::subXP = 250;
    Preferences::totalXP = 250;
    Preferences::MAIN_XP = 1;
    auto& card = *driver.find_object<PlainCard>();
    card.xpIncrease = xp;
    card.UpgradeItem();
    EXPECT_EQ(Preferences::MAIN_XP, 2);
    EXPECT_EQ(Preferences::subXP, 0);
    EXPECT_EQ(Preferences::totalXP, 350);
  }
}

}  // namespace
}  // namespace game::testing
