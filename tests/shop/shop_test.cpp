/*
 * Buys and browses in the shop, on the upgrade screens and on a bare world-selection screen. Tests
 * that buy put the purse and card levels into Preferences before loading the scene, open a page,
 * press its buy button and compare the stored totals, often with the labels too. A press reports
 * whether the button took it, which is not yet a sale: a coin or gem pack takes the press and then
 * refuses, while an unaffordable bundle takes no press at all. On the upgrade screen, coins_btn
 * and gems_btn open the shop; coins_button, gems_button and the like are the tabs inside it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <algorithm>
#include <chrono>

#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/runtime.h"
#include "platform/wall_clock.h"
#include "shop/coin_pack.h"
#include "shop/gem_pack.h"
#include "shop/shop.h"
#include "upgrades/card_offer.h"
#include "upgrades/daily_special.h"
#include "scenes/shop_panel_prefab.h"
#include "state/preferences.h"
#include "upgrades/upgrade_screen_fixture.h"
#include "upgrades/upgrade_ui_manager.h"

namespace game::testing {
namespace {

using ShopScreenTest = UpgradeScreenTest;

TEST_F(ShopScreenTest, CoinPackPaysGemsFirstAndNeedsEnoughOfThem) {
  struct PackCase {
    const char* pack;
    int gems_before;
    int gems_after;
    int coins_added;
  };
  // The packs cost 5, 12 and 25 gems, so 30 gems leave 5 after the third. The last two rows are
  // one gem short and must change nothing.
  const std::vector<PackCase> cases{
      {"coin_pack_1", 5, 0, 500},    {"coin_pack_2", 12, 0, 1500}, {"coin_pack_3", 30, 5, 3500},
      {"coin_pack_1", 4, 4, 0},      {"coin_pack_3", 24, 24, 0},
  };
  for (const PackCase& c : cases) {
    SCOPED_TRACE(std::string(c.pack) + " with " + std::to_string(c.gems_before) + " gems");
    Preferences::total_coins = 100;
    Preferences::total_gems = c.gems_before;
    driver.load_scene("UpgradeScene");
    ASSERT_TRUE(driver.press(driver.find("coins_btn")));
    driver.advance(0.5);
    // The press succeeds in the refused cases too; the refusal shows only in the unchanged totals.
    ASSERT_TRUE(driver.press(driver.find(std::string(c.pack) + "_buy")));
    EXPECT_EQ(Preferences::total_gems, c.gems_after);
    EXPECT_EQ(Preferences::total_coins, 100 + c.coins_added);
    EXPECT_EQ(text_of("coins_txt"), std::to_string(100 + c.coins_added));
  }
}

TEST_F(ShopScreenTest, OpensOnTheCoinPageAndClosesWithTheShrink) {
  driver.load_scene("UpgradeScene");
  auto* shop = driver.find_object<Shop>();
  ASSERT_NE(shop, nullptr);
  EXPECT_FALSE(shop->is_open());

  ASSERT_TRUE(driver.press(driver.find("gems_btn")));  // the gem button selects the gem page
  driver.advance(0.5);
  EXPECT_TRUE(shop->is_open());
  EXPECT_TRUE(shown("gems_panel"));
  EXPECT_FALSE(shown("coins_panel"));

  ASSERT_TRUE(driver.press(driver.find("free_button")));
  EXPECT_TRUE(shown("free_panel"));
  EXPECT_TRUE(shown("free_coins_watch"));
  EXPECT_TRUE(shown("free_gems_watch"));
  // The sprites tell which tab is selected, so choosing one must also switch the others back.
  EXPECT_EQ(driver.find("free_button")->GetComponent<engine::Image>()->sprite, "button_shop_free_select");
  EXPECT_EQ(driver.find("coins_button")->GetComponent<engine::Image>()->sprite, "button_shop_coins_de_select");

  ASSERT_TRUE(driver.press(driver.find("shop_close_button")));
  driver.advance(0.8);
  EXPECT_FALSE(shop->is_open());
  // The shop was closed on the free page. Reopening it on the coin page shows that the button
  // decides the page, not the last visit.
  ASSERT_TRUE(driver.press(driver.find("coins_btn")));
  driver.advance(0.5);
  EXPECT_TRUE(shop->is_open());
  EXPECT_TRUE(shown("coins_panel"));
}

// The shop on the world-selection screen blocks the pictures of worlds 1 and 2 only.
TEST(ShopOnWorldSelection, BlocksTheFirstTwoWorldPicturesWhileOpen) {
  sim::Driver driver;
  // The three pictures are bare buttons, created before the shop panel so that they exist when it
  // is built.
  driver.runtime().registry().add("WorldSelection", [](engine::Scene& scene) {
    engine::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    for (const char* name : {"table_1", "table_2", "table_3"}) scene.CreateObject(name, &canvas).AddComponent<engine::Button>();
    build_shop_panel(scene, canvas, {});
  });
  driver.load_scene("WorldSelection");
  auto* shop = driver.find_object<Shop>();
  ASSERT_NE(shop, nullptr);
  auto button_of = [&](const char* name) { return driver.find(name)->GetComponent<engine::Button>(); };

  shop->OpenShop();
  // The block is in place as soon as OpenShop returns, before the opening has had any time to
  // play.
  EXPECT_FALSE(button_of("table_1")->enabled);
  EXPECT_FALSE(button_of("table_2")->enabled);
  EXPECT_TRUE(button_of("table_3")->enabled);
  driver.advance(0.5);
  EXPECT_TRUE(shop->is_open());

  ASSERT_TRUE(driver.press(driver.find("shop_close_button")));
  // No time is advanced after the press: the shop counts as closed, and the pictures are released,
  // without waiting for the panel to shrink.
  EXPECT_FALSE(shop->is_open());
  EXPECT_TRUE(button_of("table_1")->enabled);
  EXPECT_TRUE(button_of("table_2")->enabled);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

using ShopOffersTest = UpgradeScreenTest;

// Opens the shop of the upgrade screen that is up on one of its pages.
void open_page(sim::Driver& driver, const char* tab) {
  // ASSERT_TRUE needs a function that returns void, and a failure here leaves only this helper,
  // not the test that called it.
  ASSERT_TRUE(driver.press(driver.find("coins_btn")));
  driver.advance(0.5);
  ASSERT_TRUE(driver.press(driver.find(tab)));
}

TEST_F(ShopOffersTest, GemPackPaysCoinsFirstAndNeedsEnoughOfThem) {
  struct PackCase {
    const char* pack;
    int coins_before, coins_after, gems_added;
  };
  // The packs cost 800, 1850 and 3650 coins, so 2500 coins leave 650 after the second. The last
  // row is one coin short.
  const std::vector<PackCase> cases{
      {"gem_pack_1", 800, 0, 5}, {"gem_pack_2", 2500, 650, 12}, {"gem_pack_3", 3650, 0, 25}, {"gem_pack_3", 3649, 3649, 0},
  };
  for (const PackCase& c : cases) {
    SCOPED_TRACE(std::string(c.pack) + " with " + std::to_string(c.coins_before) + " coins");
    Preferences::total_coins = c.coins_before;
    // Starting from 3 gems rather than none tells adding to the purse apart from overwriting it.
    Preferences::total_gems = 3;
    driver.load_scene("UpgradeScene");
    open_page(driver, "gems_button");
    ASSERT_TRUE(driver.press(driver.find(std::string(c.pack) + "_buy")));
    EXPECT_EQ(Preferences::total_coins, c.coins_after);
    EXPECT_EQ(Preferences::total_gems, 3 + c.gems_added);
    EXPECT_EQ(text_of("gems_txt"), std::to_string(3 + c.gems_added));
  }
}

// Gems for coins and coins for gems: whichever packs a player picks, a round trip loses.
TEST_F(ShopOffersTest, TradingCoinsForGemsAndBackOnlyLoses) {
  driver.load_scene("UpgradeScene");
  double dearest_coin_pack = 0, cheapest_gem_pack = 1e9;
  // The best rate a coin pack pays: 500 / 5 = 100, 1500 / 12 = 125 and 3500 / 25 = 140 coins for a
  // gem. The cast keeps the fraction that integer division would drop.
  for (const CoinPack* pack : driver.find_objects<CoinPack>())
    dearest_coin_pack = std::max(dearest_coin_pack, static_cast<double>(pack->coins) / pack->gems_price);
  for (const GemPack* pack : driver.find_objects<GemPack>())
    cheapest_gem_pack = std::min(cheapest_gem_pack, static_cast<double>(pack->coins_price) / pack->gems);
  // Without any gem pack the starting value of 1e9 would stand and the comparison below would pass
  // on nothing.
  EXPECT_EQ(driver.find_objects<GemPack>().size(), 3u);
  // The margin is thin: the cheapest gem costs 3650 / 25 = 146 coins, against 140 * 1.04 = 145.6.
  // A small change to either price list can break this.
  EXPECT_GT(cheapest_gem_pack, dearest_coin_pack * 1.04);  // coins a gem costs, against coins a gem pays
}

TEST_F(ShopOffersTest, TheKitchenBundleSellsTheNextStepOfEveryOpenKitchenCardForLess) {
  Preferences::Level_Locking = 5;  // the six kitchen cards of levels 1 and 4 are open, the pie oven is not
  Preferences::coffeeUpdate = 2;   // ... and the coffee machine is at its last step
  Preferences::total_gems = 0;
  const int full = 300 + 250 + 350 + 300 + 200;  // kebab stove, kebab plate, BBQ stove and plate, steamer
  const int price = full * 80 / 100;
  // The bundle costs 1400 * 80 / 100 = 1120 coins, so the purses hold 1119 and 1127. The short
  // purse goes first because it must leave the cards untouched for the second round.
  for (int coins : {price - 1, price + 7}) {
    SCOPED_TRACE(std::to_string(coins) + " coins");
    Preferences::total_coins = coins;
    driver.load_scene("UpgradeScene");
    open_page(driver, "bundle_button");
    EXPECT_EQ(text_of("kitchen_bundle_contents"), "Kebab Stove, Kebab Plate, BBQ Stove, BBQ Plate, Steamer");
    EXPECT_EQ(text_of("kitchen_bundle_price"), std::to_string(price) + " coins (20% off)");
    const bool bought = driver.press(driver.find("kitchen_bundle_buy"));
    EXPECT_EQ(bought, coins >= price);
    if (!bought) {
      EXPECT_EQ(Preferences::kababStoveUpdate, 0);
      continue;
    }
    EXPECT_EQ(Preferences::total_coins, 7);
    // A bundle counts as one upgrade for each card in it, not as a single purchase.
    EXPECT_EQ(Preferences::UpgradesTotalCounter, 5);
    for (const IntPref* key : {&Preferences::kababStoveUpdate, &Preferences::kababPlateUpdate, &Preferences::bbqStoveUpdate,
                               &Preferences::bbqPlateUpdate, &Preferences::steamer_update})
      EXPECT_EQ(*key, 1) << key->key();
    EXPECT_EQ(Preferences::PieUpdate, 0);
    EXPECT_EQ(text_of("coins_txt"), "7");
    EXPECT_EQ(text_of("KababStoveUpgrade_coins"), "980");  // the card shows its next step at once
    driver.step(1);
    // The same five cards are offered again, now for their second step; the coffee machine stays
    // out because it has none left.
    EXPECT_EQ(text_of("kitchen_bundle_contents"), "Kebab Stove, Kebab Plate, BBQ Stove, BBQ Plate, Steamer");
  }
  // With one card left to buy there is nothing to bundle.
  Preferences::kababStoveUpdate = Preferences::kababPlateUpdate = Preferences::bbqStoveUpdate = 2;
  Preferences::bbqPlateUpdate = 2;
  // Plenty of coins, so that the missing offer cannot be put down to the price. Only the steamer,
  // at step 1, still has something to sell.
  Preferences::total_coins = 5000;
  driver.load_scene("UpgradeScene");
  open_page(driver, "bundle_button");
  EXPECT_EQ(text_of("kitchen_bundle_contents"), "Opens with two upgrades to buy");
  EXPECT_FALSE(driver.find("kitchen_bundle_buy")->activeInHierarchy()) << "a BUY with nothing to sell";
  EXPECT_FALSE(driver.press(driver.find("kitchen_bundle_buy")));
  EXPECT_EQ(Preferences::steamer_update, 1);
}

TEST_F(ShopOffersTest, TheDailySpecialSellsOneStepADayAtADeepDiscount) {
  Preferences::T2Level_Locking = 50;  // every world-2 card open
  Preferences::total_coins = 10000;
  Preferences::total_gems = 100;
  driver.load_scene("T2UpgradeScene");
  open_page(driver, "special_button");
  auto* special = driver.find_object<DailySpecial>();
  ASSERT_NE(special, nullptr);
  const auto step = special->step();
  ASSERT_TRUE(step);
  const CardStep& values = step->values();
  const CoinsGems price = special->price();
  // Coins are rounded down to a multiple of ten after the discount, gems to a whole one: 980 coins
  // become 588 and then 580, and 9 gems become 5. The order of the divisions matters, since each
  // one truncates.
  EXPECT_EQ(price, (CoinsGems{values.coins * 60 / 100 / 10 * 10, values.gems * 60 / 100}));
  EXPECT_EQ(text_of("daily_special_price"), price_text(price) + " (40% off)");
  // A reference to the stored level itself, so the check after the purchase reads the new value.
  const IntPref& key = *step->card->table->stored_level;
  ASSERT_TRUE(driver.press(driver.find("daily_special_buy")));
  EXPECT_EQ(key, 1);
  EXPECT_EQ(Preferences::total_coins, 10000 - price.coins);
  EXPECT_EQ(Preferences::total_gems, 100 - price.gems);
  // The purchase records its day, and the offer stays sold out while today() still gives that day.
  EXPECT_EQ(Preferences::shop_special_day, DailySpecial::today());
  EXPECT_EQ(text_of("daily_special_name"), "Sold out today: come back tomorrow");
  EXPECT_FALSE(driver.find("daily_special_buy")->activeInHierarchy()) << "a BUY with nothing to sell";
  EXPECT_FALSE(driver.press(driver.find("daily_special_buy")));

  // The next day brings the next card's special.
  static_cast<engine::FakeWallClock&>(*driver.runtime().services().clock).advance(std::chrono::hours(24));
  // One frame is enough for the open shop to pick up the new day; the scene is not reloaded.
  driver.step(1);
  const auto tomorrow = special->step();
  ASSERT_TRUE(tomorrow);
  EXPECT_NE(tomorrow->card, step->card);
  EXPECT_TRUE(driver.press(driver.find("daily_special_buy")));
}

TEST_F(ShopOffersTest, TooFewGemsForAnUpgradeOpensTheGemPageAndTooFewCoinsTheCoinPage) {
  struct Case {
    int coins, gems;
    const char* page;
  };
  // Each purse falls short in one currency only, 9 gems of 10 or 500 coins of 600, so the page
  // that opens can be traced to that shortage.
  for (const Case& c : {Case{5000, 9, "gems_panel"}, Case{500, 50, "coins_panel"}}) {
    SCOPED_TRACE(c.page);
    Preferences::total_coins = c.coins;
    Preferences::total_gems = c.gems;
    driver.load_scene("T2UpgradeScene");
    ASSERT_TRUE(buy("T2FurnaceUpgrade"));  // 600 coins and 10 gems: the purchase is refused
    driver.advance(0.5);
    EXPECT_EQ(Preferences::t2_furncae_update, 0);
    EXPECT_TRUE(driver.find_object<Shop>()->is_open());
    EXPECT_TRUE(shown(c.page));
  }
}

}  // namespace
}  // namespace game::testing
