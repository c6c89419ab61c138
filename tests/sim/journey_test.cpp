// The whole game through its menus, from a fresh install. Under the sanitizers, where a
// frame costs many times more, only the first levels are played.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "sanitized.h"
#include "sim/journey.h"
#include "sim/sim_test_support.h"

namespace game::sim::testing {
namespace {

// Both branches of the first test play from this one seed, so the bounds checked there are those
// of a single repeatable run.
constexpr std::uint64_t kSeed = 20261223;

// One journey is played, then read from the outside in: the error first, then the sizes, then
// single rows. The sizes are asserted because the lines after them index into those lists.
TEST(Journey, TheCasualPlayerBuysWorldTwoDuringWorldOneAndPlaysTheWholeGame) {
#ifdef TT_SANITIZED
  // The cap of 3 ends the journey inside world 1, which leaves one report of three rows. Stopping
  // at a cap is told in stop_reason and is no error.
  const JourneyOutcome outcome = run_journey({.seed = kSeed, .pace = Pace::Casual, .last_world1_level = 3}, {});
  ASSERT_EQ(outcome.error, "");
  ASSERT_EQ(outcome.reports.size(), 1u);
  EXPECT_EQ(outcome.reports[0].rows.size(), 3u);
  EXPECT_EQ(outcome.stop_reason, "the journey was asked to stop after level 3");
#else
  std::vector<WorldPurchase> announced;
  JourneyProgress progress;
  // The callback holds a reference to announced, which therefore has to outlive run_journey. The
  // count is compared with outcome.purchases further down.
  progress.world_bought = [&](const WorldPurchase& p) { announced.push_back(p); };
  const JourneyOutcome outcome = run_journey({.seed = kSeed, .pace = Pace::Casual}, progress);
  ASSERT_EQ(outcome.error, "");
  ASSERT_FALSE(outcome.reports.empty());
  EXPECT_EQ(outcome.reports[0].rows.size(), 40u);
  ASSERT_FALSE(outcome.purchases.empty());
  const WorldPurchase& bought = outcome.purchases[0];
  EXPECT_EQ(bought.world, 2);
  // in_world is the world being played at the time of the purchase, so world 2 was paid for while
  // world 1 was still going on.
  EXPECT_EQ(bought.in_world, 1);
  EXPECT_GE(bought.after_level, 20);  // the level-20 bonus brings the bank to the price
  EXPECT_LE(bought.after_level, 40);
  EXPECT_GT(bought.game_minutes, 10);
  // The purchase must also stand in the report of the world it was made in, besides the outcome's
  // own list.
  EXPECT_EQ(outcome.reports[0].worlds_bought.front().world, 2);
  EXPECT_EQ(announced.size(), outcome.purchases.size());
  // Every world after the first is played only once it was bought, and then from its level 1.
  for (std::size_t i = 1; i < outcome.reports.size(); ++i) {
    const int world = outcome.reports[i].world;
    // For world 3 a purchase made in world 1 or in world 2 will do; one made in world 3 itself
    // would not.
    EXPECT_TRUE(std::any_of(outcome.purchases.begin(), outcome.purchases.end(),
                            [&](const WorldPurchase& p) { return p.world == world && p.in_world < world; }))
        << "world " << world;
    ASSERT_FALSE(outcome.reports[i].rows.empty());
    EXPECT_EQ(outcome.reports[i].rows.front().result.level, 1);
  }
  // Every kitchen is built: the casual player gets through the whole game.
  ASSERT_EQ(outcome.reports.size(), 3u) << outcome.stop_reason;
  EXPECT_EQ(outcome.stop_reason, "");
  EXPECT_EQ(outcome.reports[2].rows.back().result.level, 50);
  EXPECT_EQ(journey_problems(outcome, Pace::Casual, 40), std::vector<std::string>{});
#endif
}

// The outcomes are put together by hand and no game is played, so a single value changes between
// one check and the next.
TEST(Journey, TheCheckAsksTheCasualPlayerForWorldTwoWithinWorldOne) {
  JourneyOutcome outcome;
  outcome.reports.push_back({});
  EXPECT_EQ(journey_problems(outcome, Pace::Casual, 40),
            std::vector<std::string>{"the casual player could not afford world 2 within world 1's 40 levels"});
  EXPECT_EQ(journey_problems(outcome, Pace::Expert, 40), std::vector<std::string>{});
  EXPECT_EQ(journey_problems(outcome, Pace::Casual, 12), std::vector<std::string>{});  // stopped early on purpose
  // The values are the world bought, the world being played, the level after which it was bought
  // and the game minutes.
  outcome.purchases.push_back({2, 1, 31, 60});
  EXPECT_EQ(journey_problems(outcome, Pace::Casual, 40), std::vector<std::string>{});
  outcome.purchases[0].in_world = 2;  // bought only later: too late
  EXPECT_EQ(journey_problems(outcome, Pace::Casual, 40).size(), 1u);
}

TEST(Journey, TheCommandLinePlaysTheWholeGameFromTheStartScene) {
  const std::string report = (scratch_dir() / "journey.json").string();
  const CliRun run = run_cli({"campaign", "--world", "all", "--pace", "expert", "--last-level", "2", "--report", report});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_NE(run.out.find("-- upgrade steps"), std::string::npos) << run.out;
  // A missing or broken report makes parse throw, and a missing key makes at() throw; either fails
  // the test.
  const auto written = nlohmann::json::parse(std::ifstream(report));
  EXPECT_EQ(written.at("campaigns").at(0).at("levels").size(), 2u);
  EXPECT_EQ(written.at("journey_tally").at("paces").at(0).at("journeys"), 1);
  EXPECT_NE(run.out.find("== the whole game from the start scene, expert player"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("level  2: target"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("journey stopped: the journey was asked to stop after level 2"), std::string::npos) << run.out;
  for (const auto& [args, said] : std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"campaign", "--world", "one"}, "unknown world 'one' (worlds are 1 to 3, or all)"}}) {
    const CliRun bad = run_cli(args);
    // A refused command is told apart from a finished one by its exit code as well as its message.
    EXPECT_EQ(bad.code, 2);
    EXPECT_NE(bad.err.find(said), std::string::npos) << bad.err;
  }
}

}  // namespace
}  // namespace game::sim::testing
