// A fourth world that exists only here: registered with one call, it appears on the
// world-selection screen, is bought, has its map, upgrade screen and levels, and is played to
// a win through the driver and by the bot, with nothing outside this folder naming it.
#include <gtest/gtest.h>

#include <optional>

#include "customers/customer.h"
#include "sanitized.h"
#include "level/restaurant_manager.h"
#include "platform/button.h"
#include "platform/text.h"
#include "sim/campaign.h"
#include "sim/driver.h"
#include "sim/journey.h"
#include "sim/level_runner.h"
#include "sim/save_progress.h"
#include "state/preferences.h"
#include "world4/tea_house_kitchen.h"
#include "world4/tea_house_world.h"
#include "worlds/world_facts.h"


namespace game::tea_house {
namespace {

// Registers the world before the driver builds the game's scenes.
struct Registered {
  Registered() { register_tea_house(); }
};

class TeaHouseTest : public ::testing::Test {
 protected:
  Registered registered_;
  sim::Driver driver{sim::DriverOptions{7, {}, tea_house_assets()}};

  bool shown(const std::string& name) {
    engine::GameObject* o = driver.find(name);
    if (!o || !o->activeInHierarchy()) return false;
    const engine::Vec3 s = o->transform().lossyScale();
    return s.x > 0 && s.y > 0;
  }
  bool press(const std::string& name, double wait = 0.4) {
    const bool pressed = driver.press(driver.find(name));
    driver.advance(wait);
    return pressed;
  }
  const std::string& scene_name() { return driver.scene().name(); }
};

TEST_F(TeaHouseTest, TheWorldSelectionShowsItsCardAndSellsItAtItsPriceFromItsXpLevel) {
  ASSERT_EQ(world_count(), 4);
  Preferences::total_coins = 300;
  Preferences::total_gems = 1;
  Preferences::MAIN_XP = 1;
  driver.load_scene("WorldSelection");
  for (int world = 1; world <= 4; ++world) EXPECT_NE(driver.find("table_" + std::to_string(world)), nullptr) << world;
  ASSERT_TRUE(press("table_4"));
  EXPECT_TRUE(shown("TeaHouseDialogueBox"));
  EXPECT_TRUE(shown("tea_unlock_at_xp"));
  EXPECT_FALSE(shown("tea_unlock_now"));
  ASSERT_TRUE(press("TeaHouseDialogueBox_close", 0.7));

  Preferences::MAIN_XP = 2;
  ASSERT_TRUE(press("table_4"));
  ASSERT_TRUE(press("tea_unlock_now"));
  EXPECT_EQ(kOpenFlag, 1);
  EXPECT_EQ(Preferences::total_coins, 0);
  EXPECT_EQ(Preferences::total_gems, 0);
  EXPECT_EQ(Preferences::Table2_Unlocked, 0);
  ASSERT_TRUE(press("table_4"));
  EXPECT_EQ(scene_name(), "TeaHouseMap");
}

TEST_F(TeaHouseTest, ItsMapOpensItsLevelsAndItsUpgradeScreenSellsItsCards) {
  kOpenFlag = 1;
  kLevelLock = 2;
  Preferences::total_coins = 1000;
  driver.load_scene("TeaHouseMap");
  EXPECT_NE(driver.find("level_3"), nullptr);
  EXPECT_EQ(driver.find("level_4"), nullptr);
  EXPECT_TRUE(driver.find("level_2")->GetComponent<engine::Button>()->interactable);
  EXPECT_FALSE(driver.find("level_3")->GetComponent<engine::Button>()->interactable);

  ASSERT_TRUE(press("upgrades_button"));
  ASSERT_EQ(scene_name(), "TeaHouseUpgrades");
  ASSERT_TRUE(press("ing_button", 0.1));
  ASSERT_TRUE(press("TeaUpgrade_buy", 0.1));
  EXPECT_EQ(kTeaUpgrade, 1);
  EXPECT_EQ(Preferences::total_coins, 880);
  ASSERT_TRUE(press("play_button"));
  ASSERT_EQ(scene_name(), "TeaHouseMap");

  ASSERT_TRUE(press("level_2", 0.1));
  ASSERT_EQ(scene_name(), "TeaHouse");
  EXPECT_EQ(driver.find_objects<Kettle>().size(), 2u);
}

// Pressed and dragged as a player does: each brewed cup to a customer who wants tea.
TEST_F(TeaHouseTest, ALevelIsPlayedToAWinThroughTheDriverAndSavesItsStarsAndTheNextLevel) {
  kOpenFlag = 1;
  driver.load_scene("TeaHouseMap");
  ASSERT_TRUE(press("level_1", 0.1));
  ASSERT_EQ(scene_name(), "TeaHouse");
  driver.step(3);
  const engine::Ref<RestaurantManager> rm(driver.find_object<RestaurantManager>());
  ASSERT_TRUE(rm);
  while (rm && !rm->result_declared && driver.now() < 200) {
    std::optional<std::pair<Cup*, Customer*>> serve;
    for (Cup* cup : driver.find_objects<Cup>())
      for (Customer* customer : driver.find_objects<Customer>())
        if (!serve && cup->drag_able && cup->gameObject().activeInHierarchy() && customer->waiting()) serve = {{cup, customer}};
    if (serve) driver.drag(&serve->first->gameObject(), &serve->second->gameObject());
    driver.step(10);
  }
  ASSERT_TRUE(rm && rm->result_declared);
  EXPECT_EQ(rm->customer_served, rm->total_customers);
  EXPECT_EQ(kRatings.get(1), 3);
  EXPECT_EQ(kLevelLock, 2);
  EXPECT_EQ(Preferences::Level_Locking, 1);
}

TEST_F(TeaHouseTest, TheBotWinsEveryLevel) {
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    sim::set_up_progress_for(driver.prefs(), kWorld, level);
    std::string error;
    const sim::LevelPlay play{kWorld, level, &sim::pace_profile(sim::Pace::Expert), 11};
    const sim::LevelResult result = sim::LevelRunner(driver).play(play, {}, error);
    ASSERT_EQ(error, "");
    EXPECT_TRUE(result.won) << result.earned << " of " << result.target;
  }
  EXPECT_EQ(kLevelLock, 3);
}

// What the main menu, the programs' help and the economy check say of the worlds comes from
// the rows.
TEST_F(TeaHouseTest, TheMainMenuTheHelpTextsAndTheEconomyCheckTakeItFromItsRow) {
  driver.load_scene("MainMenu");
  EXPECT_NE(driver.find("menu_picture_4"), nullptr);
  EXPECT_EQ(driver.find("subtitle")->GetComponent<engine::Text>()->text,
            "Kebab & BBQ  -  Pizzeria  -  Breakfast  -  Tea House");
  EXPECT_EQ(world_numbers_text(), "1, 2, 3 or 4");
  EXPECT_EQ(level_ranges_text(), "world 1: 1-40, worlds 2 and 3: 1-50, world 4: 1-3");
  EXPECT_TRUE(sim::checked_alone(1));
  EXPECT_FALSE(sim::checked_alone(kWorld));  // for sale: a player meets it on the journey
}

// The whole game through the menus goes on into the tea house once the breakfast kitchen is
// done. Under the sanitizers the three worlds before it take too long.
TEST(TeaHouseJourney, TheJourneyBuysAndPlaysTheTeaHouseAfterTheThreeWorlds) {
#ifdef TT_SANITIZED
  GTEST_SKIP() << "the whole game is played in the release tree";
#endif
  register_tea_house();
  sim::JourneyOptions options;
  options.seed = 5;
  options.pace = sim::Pace::Expert;
  const sim::JourneyOutcome outcome = sim::run_journey(options, {}, tea_house_assets());
  ASSERT_EQ(outcome.error, "");
  ASSERT_EQ(outcome.reports.size(), 4u) << outcome.stop_reason;
  EXPECT_EQ(outcome.reports.back().world, kWorld);
  EXPECT_EQ(outcome.reports.back().rows.size(), 3u);
  EXPECT_EQ(outcome.stop_reason, "");
}

}  // namespace
}  // namespace game::tea_house
