#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/button.h"
#include "platform/canvas.h"
#include "shop/shop.h"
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
  EXPECT_EQ(driver.find("free_button")->GetComponent<engine::Image>()->sprite, "button_shop_free_select");
  EXPECT_EQ(driver.find("coins_button")->GetComponent<engine::Image>()->sprite, "button_shop_coins_de_select");

  ASSERT_TRUE(driver.press(driver.find("shop_close_button")));
  driver.advance(0.8);
  EXPECT_FALSE(shop->is_open());
  ASSERT_TRUE(driver.press(driver.find("coins_btn")));
  driver.advance(0.5);
  EXPECT_TRUE(shop->is_open());
  EXPECT_TRUE(shown("coins_panel"));
}

// The shop on the world-selection screen blocks the pictures of worlds 1 and 2 only.
TEST(ShopOnWorldSelection, BlocksTheFirstTwoWorldPicturesWhileOpen) {
  sim::Driver driver;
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
  EXPECT_FALSE(button_of("table_1")->enabled);
  EXPECT_FALSE(button_of("table_2")->enabled);
  EXPECT_TRUE(button_of("table_3")->enabled);
  driver.advance(0.5);
  EXPECT_TRUE(shop->is_open());

  ASSERT_TRUE(driver.press(driver.find("shop_close_button")));
  EXPECT_FALSE(shop->is_open());
  EXPECT_TRUE(button_of("table_1")->enabled);
  EXPECT_TRUE(button_of("table_2")->enabled);
}

}  // namespace
}  // namespace game::testing
