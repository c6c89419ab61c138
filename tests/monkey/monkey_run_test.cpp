// The monkey on every scene of the game: seeded random play with the invariants checked
// after every frame. A failure prints what broke and the actions before it.
#include <gtest/gtest.h>

#include "sanitized.h"
#include "sim/level_runner.h"
#include "sim/monkey.h"
#include "sim/monkey_command.h"
#include "sim/save_progress.h"
#include "worlds/world_facts.h"

namespace game::sim {
namespace {

// A run without a failure gives just "clean". Otherwise the first line names the broken rule, the
// frame and the seed, which is enough to play the run again with the same options, and the last
// actions follow, one to a line.
std::string describe(const MonkeyReport& report) {
  if (!report.failure) return "clean";
  std::string text = report.failure->invariant + ": " + report.failure->detail + " at frame " +
                     std::to_string(report.failure->frame) + ", seed " + std::to_string(report.seed) + "\n";
  for (const auto& line : report.last_actions) text += "  " + line + "\n";
  return text;
}

struct SceneRun {
  // Doubles as the name suffix of the generated test, so it must be unique in its suite and made
  // of letters and digits.
  const char* name;
  MonkeyOptions options;
  bool reaches_a_result = false;  // the run is long enough for a level to end
};

void PrintTo(const SceneRun& run, std::ostream* out) { *out << run.name; }

class MonkeyOnScene : public testing::TestWithParam<SceneRun> {};

TEST_P(MonkeyOnScene, KeepsEveryInvariantAfterEveryFrame) {
  Monkey monkey(GetParam().options);
  // Options the monkey cannot play are reported here, before a run that would tell nothing.
  ASSERT_EQ(monkey.problem(), std::nullopt);
  const MonkeyReport report = monkey.run();
  EXPECT_FALSE(report.failure) << describe(report);
  // The run must have had something to do: a monkey that found nothing to press would keep each
  // invariant too.
  EXPECT_GT(report.actions, 50u);
  // 3600 frames make a minute at 60 a second, so 5 minutes ask for 18000 and the screens' 1.5
  // minutes for 5400.
  EXPECT_GE(report.frames, static_cast<std::uint64_t>(GetParam().options.minutes * 3600));
  if (GetParam().reaches_a_result) {
    EXPECT_GE(report.results_decided, 1);
  }
}

// The base for the other kitchens, which change scene and world and keep the level, seed and
// length.
MonkeyOptions level(int n, std::uint64_t seed, double minutes = 5) {
  MonkeyOptions o;
  o.scene = "GamePlay";
  o.world = 1;
  o.level = n;
  o.seed = seed;
  o.minutes = minutes;
  return o;
}

MonkeyOptions pizza_level(int n, std::uint64_t seed, double minutes = 5) {
  MonkeyOptions o = level(n, seed, minutes);
  o.scene = "PizzaTable";
  o.world = 2;
  return o;
}

MonkeyOptions breakfast(int n, std::uint64_t seed, double minutes = 5) {
  MonkeyOptions o = level(n, seed, minutes);
  o.scene = "Table3";
  o.world = 3;
  return o;
}

// Works on its own copy, so it can wrap the options of any kitchen.
MonkeyOptions upgraded(MonkeyOptions o) {
  o.upgraded = true;
  return o;
}

MonkeyOptions screen(const char* scene, std::uint64_t seed, int coins, int gems) {
  MonkeyOptions o;
  o.scene = scene;
  o.seed = seed;
  o.minutes = 1.5;
  o.coins = coins;
  o.gems = gems;
  return o;
}

INSTANTIATE_TEST_SUITE_P(
    EveryScene, MonkeyOnScene,
    testing::Values(SceneRun{"GamePlayLevel1", level(1, 11), true}, SceneRun{"GamePlayLevel4", level(4, 405), true},
                    SceneRun{"GamePlayLevel12", level(12, 1212), true},
                    SceneRun{"GamePlayLevel18", level(18, 1818), true},
                    SceneRun{"GamePlayLevel40", level(40, 4040), true},
                    SceneRun{"GamePlayLevel8Upgraded", upgraded(level(8, 808)), true},
                    SceneRun{"GamePlayLevel33Upgraded", upgraded(level(33, 3333)), true},
                    SceneRun{"PizzaTableLevel2", pizza_level(2, 2102, 2.5), true},
                    SceneRun{"PizzaTableLevel12", pizza_level(12, 2112, 3), true},
                    SceneRun{"PizzaTableLevel17Upgraded", upgraded(pizza_level(17, 2117, 3)), true},
                    SceneRun{"PizzaTableLevel45Upgraded", upgraded(pizza_level(45, 2145, 3))},
                    SceneRun{"Table3Level1", breakfast(1, 31, 3), true},
                    SceneRun{"Table3Level10", breakfast(10, 1010, 3.5), true},
                    SceneRun{"Table3Level30Upgraded", upgraded(breakfast(30, 3030, 3))},
                    SceneRun{"UpgradeSceneRich", screen("UpgradeScene", 77, 20000, 200)},
                    SceneRun{"UpgradeScenePoor", screen("UpgradeScene", 78, 10, 10)}),
    [](const testing::TestParamInfo<SceneRun>& run) { return std::string(run.param.name); });

// Scenes registered later are played without a test of their own: a short run on each.
TEST(MonkeyOnEveryRegisteredScene, KeepsEveryInvariant) {
  std::vector<std::string> scenes;
  {
    // The block ends the life of this driver before the first monkey is made; only the names are
    // kept.
    Driver driver;
    const auto& registry = driver.runtime().registry();
    for (int i = 0; i < registry.count(); ++i) scenes.push_back(*registry.name_at(i));
  }
  // An empty registry would skip the loop and pass without playing anything.
  ASSERT_FALSE(scenes.empty());
  std::uint64_t seed = 900;
  for (const std::string& scene : scenes) {
    SCOPED_TRACE(scene);
    MonkeyOptions o = level(2, ++seed, 1);
    o.scene = scene;
    // table counts from 0 and world from 1, so table 0 gives world 1. A scene that belongs to no
    // world keeps the world 1 that level() set.
    if (const WorldFacts* w = world_of_level_scene(scene)) o.world = w->table + 1;
    Monkey monkey(o);
    ASSERT_EQ(monkey.problem(), std::nullopt);
    const MonkeyReport report = monkey.run();
    EXPECT_FALSE(report.failure) << describe(report);
    EXPECT_GT(report.actions, 10u);
  }
}

// Customers a casual player serves per game minute of a level, over a few seeds.
double casual_served_per_minute(int world, int level) {
  // Customers and seconds are summed over the three seeds before dividing, so a longer run weighs
  // more than a short one. With 36 served in 540 seconds the result is 36 * 60 / 540 = 4 a minute.
  int served = 0;
  double seconds = 0;
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    Driver driver(DriverOptions{seed});
    set_up_progress_for(driver.prefs(), world, level);
    std::string error;
    const LevelResult r = LevelRunner(driver).play({world, level, &pace_profile(Pace::Casual), seed}, {}, error);
    EXPECT_EQ(error, "");
    served += r.served;
    seconds += r.game_seconds;
  }
  return served * 60.0 / seconds;
}

// Random input alone hardly ever completes an order; with the bot's moves mixed in, the
// invariants watch serving and scoring at least half as busy as a casual player's.
class MixedMonkeyOnKitchen : public testing::TestWithParam<SceneRun> {};

TEST_P(MixedMonkeyOnKitchen, ServesAtLeastHalfAsManyCustomersAsACasualPlayerAndKeepsEveryInvariant) {
  MonkeyOptions options = GetParam().options;
  options.mixed = true;
#ifdef TT_SANITIZED
  options.minutes = 1;  // the same seeded run, shorter: the release tree measures the rate
#endif
  Monkey monkey(options);
  ASSERT_EQ(monkey.problem(), std::nullopt);
  const MonkeyReport report = monkey.run();
  EXPECT_FALSE(report.failure) << describe(report);
  // bot_moves are counted within actions. Of 400 actions at most 300 may be the bot's: 100 random
  // ones just pass, 99 do not.
  EXPECT_GE(report.actions - report.bot_moves, report.actions / 4) << "random input must stay in the mix";
#ifdef TT_SANITIZED
  // One minute is too short to ask for a decided result or to measure a rate, so the sanitized run
  // ends with the invariants and the mix checked.
  return;
#endif
  EXPECT_GE(report.results_decided, 1);
  const double mixed = report.customers_served * 60.0 / report.game_seconds;
  // The same level is played at the casual pace for comparison; if that serves 4 a minute, the
  // monkey needs 2.
  const double casual = casual_served_per_minute(options.world, options.level);
  EXPECT_GE(mixed, casual / 2) << report.customers_served << " served in " << report.game_seconds << " game seconds";
  RecordProperty("served_per_minute", std::to_string(mixed) + " (casual " + std::to_string(casual) + ")");
}

INSTANTIATE_TEST_SUITE_P(EachKitchen, MixedMonkeyOnKitchen,
                         testing::Values(SceneRun{"GamePlayLevel12", level(12, 71, 6)},
                                         SceneRun{"PizzaTableLevel12", pizza_level(12, 72, 6)},
                                         SceneRun{"Table3Level12", breakfast(12, 73, 6)}),
                         [](const testing::TestParamInfo<SceneRun>& run) { return std::string(run.param.name); });

TEST(MonkeyReplay, TheSameSeedPlaysTheSameRun) {
  auto run = [] {
    Monkey monkey(level(12, 5, 0.5));
    return monkey.run();
  };
  // Each call makes a new monkey, so the second run can match only if the seed and options decide
  // everything.
  const MonkeyReport first = run();
  const MonkeyReport second = run();
  EXPECT_EQ(first.actions, second.actions);
  EXPECT_EQ(first.frames, second.frames);
  EXPECT_EQ(first.last_actions, second.last_actions);
  // Without this, a monkey that ignored its seed would pass as well.
  Monkey other(level(12, 6, 0.5));
  EXPECT_NE(other.run().last_actions, first.last_actions);
}

TEST(MonkeyCommand, RefusesWhatDoesNotExistWithExitCode2) {
  // Each request differs from a playable one in a single value, so a refusal can only come from
  // that value. Levels 41 and 0 lie just outside the range, on either side of it.
  MonkeyOptions unknown_scene = level(1, 1, 0.1);
  unknown_scene.scene = "NoSuchScene";
  MonkeyOptions bad_level = level(41, 1, 0.1);
  MonkeyOptions level_zero = level(0, 1, 0.1);
  MonkeyOptions wrong_world = level(1, 1, 0.1);
  wrong_world.world = 4;
  MonkeyOptions no_time = level(1, 1, 0);
  MonkeyOptions unknown_invariant = level(1, 1, 0.1);  // the names are checked before the run
  unknown_invariant.skip_invariants = {"no such invariant"};
  for (const MonkeyOptions& o : {unknown_scene, bad_level, level_zero, wrong_world, no_time, unknown_invariant})
    EXPECT_EQ(run_monkey_command(o), kMonkeyBadRequest) << o.scene << " world " << o.world << " level " << o.level;
}

TEST(MonkeyCommand, AShortCleanRunExitsWith0) { EXPECT_EQ(run_monkey_command(level(1, 3, 0.2)), kMonkeyClean); }

}  // namespace
}  // namespace game::sim
