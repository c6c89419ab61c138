/*
 * Drives the level maps of the three worlds headlessly and checks what they show and where their
 * buttons lead. The tests write saved progress or dish values first and then load a map through
 * open_map, so the checks see a map built from that state. Small readers then look at one level
 * button's state, lock and star fill, and at the strip's position. The later tests press buttons
 * and follow the effect into the shared GameManager_old, GameEconomy and AdRequests state and on
 * to the next scene.
 */
#include <gtest/gtest.h>

#include "economy/dish_values.h"
#include "economy/game_economy.h"
#include "state/game_manager_old.h"
#include "platform/button.h"
#include "platform/image.h"
#include "progression/journey_fixture.h"
#include "progression/loading_scene.h"
#include "progression/t1_level_manager.h"
#include "progression/t2_level_manager.h"
#include "state/preferences.h"
#include "worlds/world_facts.h"

namespace game::testing {
namespace {

class LevelMapTest : public JourneyTest {
 protected:
  LevelMapManager& open_map(const char* scene) {
    driver.load_scene(scene);
    auto* map = driver.find_object<LevelMapManager>();
    EXPECT_NE(map, nullptr);
    return *map;
  }
  // Levels count from 1, as in the object names: level 3 is "level_3". The level must have a
  // button on the open map, because the found object is dereferenced directly.
  engine::GameObject& button(int level) { return *driver.find("level_" + std::to_string(level)); }
  bool pressable(int level) { return button(level).GetComponent<engine::Button>()->interactable; }
  // The lock is found by position, as the button's third child, so reordering the children of a
  // level button breaks this reader even when the map looks the same.
  bool locked(int level) { return button(level).transform().GetChild(2)->activeSelf(); }
  // Also positional: the fill image is the first child of the button's second child.
  float star_fill(int level) {
    return button(level).transform().GetChild(1)->transform().GetChild(0)->GetComponent<engine::Image>()->fillAmount;
  }
  float strip_x() { return driver.find("rect_scrollable_img")->transform().localPosition().x; }
};

// No preference is written here, so the values are the defaults of a new save. Levels 2 and 3
// stand for the first locked ones and 40 for the end of the strip.
TEST_F(LevelMapTest, AFreshMapOpensLevelOneOnlyAtTheStartOfTheStrip) {
  LevelMapManager& map = open_map("LevelMap");
  EXPECT_EQ(map.LevelBtsParent->transform().childCount(), 40);
  EXPECT_TRUE(pressable(1));
  EXPECT_FALSE(locked(1));
  EXPECT_EQ(text_of("level_1_label"), "1");
  for (int level : {2, 3, 40}) {
    EXPECT_FALSE(pressable(level)) << level;
    EXPECT_TRUE(locked(level)) << level;
  }
  EXPECT_FALSE(press("level_2"));
  EXPECT_FLOAT_EQ(strip_x(), map.x_positions.front());
  EXPECT_EQ(text_of("coins_button_txt"), "10");
  EXPECT_EQ(text_of("xp_txt"), "10 / 250");
  EXPECT_EQ(text_of("main_xp"), "1");
  EXPECT_EQ(text_of("gems_button_txt"), "10");
}

TEST_F(LevelMapTest, StarsFillByRatingAndOtherRatingsLeaveTheStarsAlone) {
  Preferences::Level_Locking = 6;
  const int ratings[] = {1, 2, 3, 0, 7};
  // Levels count from 1 and the array from 0, so level 3 takes ratings[2], which is 3 and fills
  // the stars completely. Levels 4 and 5 take 0 and 7, which are outside 1 to 3 and leave the fill
  // at 0.
  for (int level = 1; level <= 5; ++level) Preferences::Level_Rating.set(level, ratings[level - 1]);
  open_map("LevelMap");
  EXPECT_FLOAT_EQ(star_fill(1), 0.3f);
  EXPECT_FLOAT_EQ(star_fill(2), 0.65f);
  EXPECT_FLOAT_EQ(star_fill(3), 1.0f);
  EXPECT_FLOAT_EQ(star_fill(4), 0.0f);
  EXPECT_FLOAT_EQ(star_fill(5), 0.0f);
  // A stored count of 6 means levels 1 to 6 are open, so the edge lies between 6 and 7.
  EXPECT_TRUE(pressable(6));
  EXPECT_FALSE(pressable(7));
}

// The saved count is kept within the world's levels, so a damaged value shows a sane map.
TEST_F(LevelMapTest, TheOpenCountIsKeptWithinTheLevelsOfTheWorld) {
  // The stored number is clamped to 1..levels: 0 and -3 become 1, 41 becomes 40 in the 40-level
  // world, and 40 and 50 are kept because they equal their world's last level.
  struct Case {
    const char* scene;
    int stored, open, levels;
  };
  for (const Case& c : {Case{"LevelMap", 0, 1, 40}, Case{"LevelMap", 40, 40, 40}, Case{"LevelMap", 41, 40, 40},
                        Case{"T2LevelMap", 50, 50, 50}, Case{"T3LevelMap", -3, 1, 50}}) {
    SCOPED_TRACE(std::string(c.scene) + " stored " + std::to_string(c.stored));
    *world_of_level_map(c.scene)->level_lock = c.stored;
    LevelMapManager& map = open_map(c.scene);
    EXPECT_EQ(map.open_level_count(), c.open);
    EXPECT_TRUE(pressable(c.open));
    // With the whole world open there is no next button to look at: for 41 stored, open is 40 and
    // a "level_41" would not be found.
    if (c.open < c.levels) {
      EXPECT_FALSE(pressable(c.open + 1));
    }
    // The strip stands at the newest open level. x_positions counts from 0, so 50 open levels read
    // entry 49.
    EXPECT_FLOAT_EQ(strip_x(), map.x_positions[static_cast<std::size_t>(c.open - 1)]);
  }
}

TEST_F(LevelMapTest, AWorldOneLevelStartsThroughTheLoadingScreenWithoutAnAdvert) {
  Preferences::Level_Locking = 3;
  open_map("LevelMap");
  ASSERT_TRUE(press("level_3"));
  EXPECT_EQ(scene_name(), "LoadingScene");
  // Number 2 is the loading screen's entry for GamePlay and has no advert, which is why the
  // interstitial count must still be 0 at the end.
  EXPECT_EQ(LoadingScene::SceneNumber, 2);
  // Tables count from 0, so world 1 is table 0 while its level number stays 3.
  EXPECT_EQ(GameManager_old::Instance().current_table, 0);
  EXPECT_EQ(GameEconomy::instance->current_level, 3);
  EXPECT_GT(GameEconomy::instance->coins_target, 0);
  // The loading bar fills at 0.3 a second and needs about 3.3 s, so 3.5 s is enough to reach the
  // next scene.
  driver.advance(3.5);
  EXPECT_EQ(scene_name(), "GamePlay");
  EXPECT_EQ(interstitials(), 0);
  // The map's banner is hidden by the level button and nothing shows it again on the way.
  EXPECT_EQ(AdRequests::current().banners_shown, 1);
  EXPECT_EQ(AdRequests::current().banners_hidden, 1);
}

TEST_F(LevelMapTest, AWorldTwoLevelOpensItsSceneDirectly) {
  // A scene that builds nothing is enough here, since the test looks at the switch and the chosen
  // level and not at the kitchen itself.
  driver.runtime().registry().add("PizzaTable", [](engine::Scene&) {});
  Preferences::T2Level_Locking = 2;
  open_map("T2LevelMap");
  ASSERT_TRUE(press("level_2"));
  // Checked straight after the press with no frames in between, so a detour through the loading
  // screen would show up here.
  EXPECT_EQ(scene_name(), "PizzaTable");
  EXPECT_EQ(GameManager_old::Instance().current_table, 1);
  EXPECT_EQ(GameEconomy::instance->current_level, 2);
  EXPECT_EQ(interstitials(), 0);
}

// Level data the game refuses (here: world-1 targets no customer can reach, as if every dish
// earned nothing) is said on the map; the level is not loaded and nothing is chosen.
TEST_F(LevelMapTest, ALevelTheGameRefusesShowsWhyAndStaysOnTheMap) {
  driver.runtime().global<DishValues>().set(0, [](std::string_view) { return std::optional<int>(0); }, 0);
  Preferences::Level_Locking = 2;
  open_map("LevelMap");
  EXPECT_FALSE(shown("level_notice"));
  ASSERT_TRUE(press("level_2"));
  driver.advance(0.5);
  EXPECT_EQ(scene_name(), "LevelMap");
  EXPECT_TRUE(shown("level_notice"));
  // rfind from position 0 can match only at the very start, so this is a prefix test; the reason
  // that follows may be worded freely.
  EXPECT_EQ(text_of("level_notice_txt").rfind("The level data cannot be used: ", 0), 0u) << text_of("level_notice_txt");
  // The economy object may not exist if no level was ever chosen; that counts as level 0, which
  // also differs from the refused level 2.
  EXPECT_NE(GameEconomy::instance ? GameEconomy::instance->current_level : 0, 2);
  ASSERT_TRUE(press("level_notice_ok"));
  EXPECT_FALSE(shown("level_notice"));
  EXPECT_TRUE(press("level_1"));  // refused again, and said again
  driver.advance(0.5);
  EXPECT_EQ(scene_name(), "LevelMap");
  EXPECT_TRUE(shown("level_notice"));
}

TEST_F(LevelMapTest, TheTopBarLeadsToTheShopTheUpgradesAndTheMenu) {
  struct Case {
    const char* map;
    const char* button;
    const char* opens;
    bool shop, gems;
  };
  // The coin and gem buttons open the shop inside UpgradeScene even from world 2's map, while the
  // upgrades button leads to the screen of the map's own world.
  for (const Case& c : {Case{"LevelMap", "coins_button", "UpgradeScene", true, false},
                        Case{"T2LevelMap", "gems_button", "UpgradeScene", true, true},
                        Case{"T3LevelMap", "upgrades_button", "T3UpgradeScene", false, false},
                        Case{"T2LevelMap", "upgrades_button", "T2UpgradeScene", false, false},
                        Case{"LevelMap", "menu_button", "MainMenu", false, false}}) {
    SCOPED_TRACE(std::string(c.map) + " " + c.button);
    GameManager_old& manager = GameManager_old::Instance();
    // The manager outlives scene loads, so it is reset to keep the shop request and scene name of
    // one case out of the next.
    manager = GameManager_old{};
    open_map(c.map);
    // Set after the map has opened: finding the map's name later proves that the button press
    // wrote it.
    manager.scene_name = "elsewhere";
    ASSERT_TRUE(press(c.button));
    driver.advance(0.5);
    EXPECT_EQ(scene_name(), c.opens);
    if (std::string(c.opens) != "MainMenu") {
      EXPECT_EQ(manager.scene_name, c.map);
    }
    // The upgrade screen takes the request for the shop as it opens and clears it.
    EXPECT_FALSE(manager.shop_open);
    // Closing the shop and then the upgrade screen must return to the map the player came from,
    // not to a fixed one.
    if (c.shop) {
      EXPECT_TRUE(shown(c.gems ? "gems_panel" : "coins_panel"));
      ASSERT_TRUE(press("shop_close_button"));
      ASSERT_TRUE(press("cross_button"));
      EXPECT_EQ(scene_name(), c.map);
    }
  }
}

}  // namespace
}  // namespace game::testing
