// The bot on single levels: the first level of a fresh install, lesson included, is won with
// three stars at every pace but idle; the idle player earns nothing; upgrade set-ups reach
// the save.
#include <gtest/gtest.h>

#include "sim/bot_action.h"
#include "sim/driver.h"
#include "sim/level_runner.h"
#include "sim/save_progress.h"
#include "sim/upgrade_setup.h"
#include "state/preferences.h"

namespace game::sim::testing {
namespace {

LevelResult play_fresh(int level, Pace pace, std::uint64_t seed, int* actions = nullptr) {
  Driver driver(DriverOptions{seed, {}});
  set_up_progress_for(driver.prefs(), 1, level);
  std::string error;
  int count = 0;
  LevelEvents events;
  events.action = [&count](double, const std::string&) { ++count; };
  const LevelResult result = LevelRunner(driver).play({1, level, &pace_profile(pace), seed}, events, error);
  EXPECT_EQ(error, "");
  if (actions) *actions = count;
  return result;
}

TEST(BotLevel, WinsTheFirstLessonWithThreeStarsFromAFreshInstall) {
  for (Pace pace : {Pace::Expert, Pace::Casual}) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
      const LevelResult r = play_fresh(1, pace, seed);
      EXPECT_TRUE(r.decided) << pace_profile(pace).name << " seed " << seed;
      EXPECT_TRUE(r.won) << pace_profile(pace).name << " seed " << seed;
      EXPECT_EQ(r.stars, 3) << pace_profile(pace).name << " seed " << seed;
      EXPECT_EQ(r.served, r.total) << pace_profile(pace).name << " seed " << seed;
    }
  }
}

TEST(BotLevel, TheIdlePlayerServesNobodyAndLoses) {
  int actions = 0;
  const LevelResult r = play_fresh(1, Pace::Idle, 1, &actions);
  EXPECT_TRUE(r.decided);
  EXPECT_FALSE(r.won);
  EXPECT_EQ(r.served, 0);
  EXPECT_EQ(r.earned, 0);
  EXPECT_EQ(actions, 0) << "no coin pile ever appears";
}

TEST(BotLevel, TheSameSeedPlaysTheSameLevel) {
  const LevelResult a = play_fresh(2, Pace::Casual, 9), b = play_fresh(2, Pace::Casual, 9);
  EXPECT_EQ(a.earned, b.earned);
  EXPECT_EQ(a.game_seconds, b.game_seconds);
}

// What the player noticed is named by the objects' serials: an object made where a gone one
// was is new to it, so how the heap was used before never changes how a seed plays.
TEST(BotAction, AnObjectMadeWhereAGoneOneWasIsNewToThePlayer) {
  Driver driver;
  driver.load_scene("MainMenu");
  engine::Scene& scene = driver.scene();
  engine::GameObject* gone = &scene.CreateObject("coin pile");
  for (int i = 0; i < 50; ++i) {
    const SightKey seen = BotAction::tap(*gone, "collect").key;
    const void* where = gone;
    scene.Destroy(*gone);
    driver.step(1);
    engine::GameObject& made = scene.CreateObject("coin pile");
    if (&made == where) {
      EXPECT_NE(BotAction::tap(made, "collect").key, seen);
      return;
    }
    gone = &made;
  }
  GTEST_SKIP() << "the allocator never gave a freed object's place to a new one (a sanitizer's quarantine)";
}

TEST(BotLevel, TheExpertActsMoreOftenThanTheCasualPlayer) {
  int expert = 0, casual = 0;
  const LevelResult e = play_fresh(3, Pace::Expert, 4, &expert);
  const LevelResult c = play_fresh(3, Pace::Casual, 4, &casual);
  EXPECT_GT(expert / e.game_seconds, casual / c.game_seconds);
}

TEST(UpgradeSetup, AllPutsEveryCardOfEveryWorldAtItsLastStep) {
  const UpgradeSetupResult all = parse_upgrade_setup("all");
  ASSERT_TRUE(all.ok()) << all.error;
  EXPECT_EQ(all.levels.size(), 49u);
  EXPECT_EQ(all.levels.at("kabab_update"), 2);
  EXPECT_EQ(all.levels.at("t2_furncae_update"), 3);
  EXPECT_EQ(all.levels.at("t2_rect_pizza_update"), 1);
  Driver driver;
  apply_upgrade_levels(driver.prefs(), all.levels);
  EXPECT_EQ(Preferences::steamer_update, 2);
  EXPECT_TRUE(parse_upgrade_setup("none").levels.empty());
}

TEST(UpgradeSetup, AFileNamesOnlyTheLevelsItGives) {
  const UpgradeSetupResult r = parse_upgrade_levels(R"({"kabab_update": 1, "t3_pie_upgrade": 0})", "test");
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.levels, (UpgradeLevels{{"kabab_update", 1}, {"t3_pie_upgrade", 0}}));
}

}  // namespace
}  // namespace game::sim::testing

namespace game::sim::testing {
namespace {

// Playing level N on a fresh save: the levels up to N are open and the lessons of earlier
// levels are over (an unfinished tikka lesson would restart the level's opening), while
// level N's own lesson is still to come.
TEST(SaveProgress, AFreshSaveForALevelHasTheEarlierLessonsBehindIt) {
  struct Case {
    int level;
    int locking;
    int tikka_drag;
    int salad2;
  };
  for (const Case& c : {Case{1, 1, 0, 0}, Case{4, 4, 0, 0}, Case{5, 5, 2, 0}, Case{9, 9, 2, 2}}) {
    Driver driver;
    set_up_progress_for(driver.prefs(), 1, c.level);
    EXPECT_EQ(Preferences::Level_Locking, c.locking) << c.level;
    EXPECT_EQ(Preferences::tut_tikkaDrag, c.tikka_drag) << c.level;
    EXPECT_EQ(Preferences::tut_salad2, c.salad2) << c.level;
    EXPECT_EQ(Preferences::tut_bin, 0) << "no level teaches the bin";
  }
  Driver driver;
  driver.prefs().SetInt("Level_Locking", 30);
  set_up_progress_for(driver.prefs(), 1, 5);
  EXPECT_EQ(Preferences::Level_Locking, 30) << "progress is never taken back";
}

}  // namespace
}  // namespace game::sim::testing
