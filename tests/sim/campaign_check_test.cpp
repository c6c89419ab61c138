// The economy check: the campaigns of worlds 1, 2 and 3 from a fresh install at each pace, over
// several seeds at once. Under the sanitizers, where a frame costs many times more, a shorter slice
// of fewer seeds runs.
#include <gtest/gtest.h>

#include "sanitized.h"
#include "sim/campaign.h"
#include "sim/campaign_batch.h"
#include "sim/campaign_summary.h"
#include "sim/journey_check.h"
#include "sim/journey_seeds.h"

namespace game::sim {
// Listings name the pace rather than print its bytes.
void PrintTo(Pace pace, std::ostream* out) { *out << pace_profile(pace).name; }
}  // namespace game::sim

namespace game::sim::testing {
namespace {

#ifdef TT_SANITIZED
constexpr int kLastLevel = 8;
constexpr int kSeeds = 2;
constexpr int kRelaxedSeeds = 3;
#else
constexpr int kLastLevel = 0;  // all of them
constexpr int kSeeds = 4;
constexpr int kRelaxedSeeds = 15;
#endif
constexpr std::uint64_t kFirstSeed = 20261223;

CampaignRow row(int level, bool won) {
  CampaignRow r;
  r.result.level = level;
  r.result.won = won;
  r.tries = won ? 1 : 3;
  return r;
}

// Builds levels 1 to the given count, all won except those listed as lost. An empty list means
// every level was won.
CampaignReport report_of(int levels, std::initializer_list<int> lost) {
  CampaignReport report;
  for (int level = 1; level <= levels; ++level)
    report.rows.push_back(row(level, std::find(lost.begin(), lost.end(), level) == lost.end()));
  return report;
}

TEST(CampaignCheck, NamesTheLevelsThatBreakEachPacesRule) {
  struct Case {
    Pace pace;
    CampaignReport report;
    std::string problem;
  };
  // Each pace has a passing and a failing report. The casual player may lose one level of ten but
  // not two. The idle player may win levels 1 and 2: with 3 and 5 lost, levels 1, 2 and 4 are won,
  // yet only 4 is named.
  const std::vector<Case> cases = {
      {Pace::Expert, report_of(10, {}), ""},
      {Pace::Expert, report_of(10, {4, 9}), "the expert could not win level(s) 4, 9 within three tries"},
      {Pace::Casual, report_of(10, {7}), ""},
      {Pace::Casual, report_of(10, {3, 7}), "the casual player won only 8 of 10 levels; lost level(s) 3, 7"},
      {Pace::Idle, report_of(5, {3, 4, 5}), ""},
      {Pace::Idle, report_of(5, {3, 5}), "the idle player won level(s) 4"},
  };
  for (const auto& c : cases) EXPECT_EQ(campaign_problem(c.report, c.pace), c.problem) << pace_profile(c.pace).name;
}

// Every pace over the seeds, played side by side; each campaign must meet its pace's rule.
void expect_economy_check_passes(int world) {
  std::vector<CampaignOptions> campaigns;
  for (Pace pace : all_paces())
    for (std::uint64_t seed = kFirstSeed; seed < kFirstSeed + kSeeds; ++seed)
      campaigns.push_back({world, kLastLevel, seed, pace, 3, {}});
  const auto outcomes = run_campaigns(campaigns, std::min(default_jobs(), 12), {});
  ASSERT_EQ(outcomes.size(), campaigns.size());
  for (std::size_t i = 0; i < campaigns.size(); ++i) {
    const std::string which = std::string(pace_profile(campaigns[i].pace).name) + " player, seed " +
                              std::to_string(campaigns[i].seed);
    ASSERT_EQ(outcomes[i].error, "") << which;
    ASSERT_FALSE(outcomes[i].report.rows.empty()) << which;
    EXPECT_EQ(campaign_problem(outcomes[i].report, campaigns[i].pace), "") << which;
  }
}

// The casual player's campaigns at a relaxed pace, counted per level as a run over seeds does.
std::map<int, LevelTally> casual_levels(const std::vector<CampaignReport>& reports) {
  CampaignSummary summary(1);
  for (const CampaignReport& report : reports) summary.add(report, Pace::Casual);
  return summary.paces().front().levels;
}

TEST(CampaignCheck, AtARelaxedPaceNamesTheLevelsTheCasualPlayerDidNotWinAtOnceInFourteenOfFifteen) {
  const auto campaigns = [](int count, int retried_in, int level) {
    std::vector<CampaignReport> reports(static_cast<std::size_t>(count), report_of(3, {}));
    for (int i = 0; i < retried_in; ++i) reports[static_cast<std::size_t>(i)].rows[static_cast<std::size_t>(level - 1)].tries = 2;
    return casual_levels(reports);
  };
  EXPECT_EQ(relaxed_pace_problem(campaigns(15, 0, 2)), "");
  EXPECT_EQ(relaxed_pace_problem(campaigns(15, 1, 2)), "");  // won later, or lost: the same miss
  EXPECT_EQ(relaxed_pace_problem(campaigns(15, 2, 2)),
            "at a relaxed pace the casual player must win each level at its first try in 14 of 15 campaigns; "
            "level(s) 2 (13/15)");
  EXPECT_NE(relaxed_pace_problem(campaigns(4, 1, 3)), "") << "of fewer campaigns, no miss at all";
}

// The casual player at three quarters of the pace, from a fresh install over fifteen seeds:
// every level is won at its first try in at least fourteen of them.
void expect_relaxed_pace_check_passes(int world) {
  std::vector<CampaignOptions> campaigns;
  for (std::uint64_t seed = kFirstSeed; seed < kFirstSeed + kRelaxedSeeds; ++seed)
    campaigns.push_back({world, kLastLevel, seed, Pace::Casual, 3, {}, 75});
  const auto outcomes = run_campaigns(campaigns, std::min(default_jobs(), 12), {});
  std::vector<CampaignReport> reports;
  for (const CampaignOutcome& outcome : outcomes) {
    ASSERT_EQ(outcome.error, "");
    reports.push_back(outcome.report);
  }
  EXPECT_EQ(relaxed_pace_problem(casual_levels(reports)), "");
}

TEST(World1Campaign, PassesTheEconomyCheckAtEveryPaceOverSeveralSeeds) { expect_economy_check_passes(1); }

TEST(CampaignCheck, OnlyWorldOneIsCheckedFromAFreshInstall) {
  EXPECT_TRUE(checked_alone(1));
  EXPECT_FALSE(checked_alone(2));
  EXPECT_FALSE(checked_alone(3));
}

// The journey's economy at a pace over seeds, played side by side; every target must hold.
void expect_journey_check_passes(Pace pace, int seeds) {
#ifdef TT_SANITIZED
  GTEST_SKIP() << "pure economy: checked in the release tree";
#endif
  const JourneyBatch batch = run_journeys(
      static_cast<std::size_t>(seeds), [pace](std::size_t i) { return JourneyJob{pace, kFirstSeed + i}; },
      [](std::size_t) { return std::size_t{0}; }, 1, std::min(default_jobs(), seeds), {});
  ASSERT_EQ(batch.failures, std::vector<std::string>{});
  ASSERT_EQ(batch.by_pace.front().paces().size(), 1u);
  const PaceTally& tally = batch.by_pace.front().paces().front();
  EXPECT_EQ(tally.journeys, seeds);
  EXPECT_EQ(tally.worlds.size(), 3u) << "every world is played";
  EXPECT_EQ(pace_tally_problems(tally), std::vector<std::string>{});
}

TEST(JourneyEconomy, TheCasualPlayerMeetsEveryTargetOverFiveSeeds) { expect_journey_check_passes(Pace::Casual, 5); }

TEST(JourneyEconomy, TheExpertWinsEveryLevelOfEveryWorld) { expect_journey_check_passes(Pace::Expert, 2); }

TEST(World1Campaign, AtARelaxedPaceTheCasualPlayerWinsEveryLevelAtItsFirstTry) { expect_relaxed_pace_check_passes(1); }

// Worlds 2 and 3 at three quarters of the pace as a player reaches them: on the journey, over
// fifteen seeds, every level of every world is won at its first try in at least fourteen.
TEST(JourneyEconomy, AtARelaxedPaceTheCasualPlayerWinsEveryLevelAtItsFirstTry) {
#ifdef TT_SANITIZED
  GTEST_SKIP() << "pure economy: checked in the release tree";
#endif
  const JourneyBatch batch = run_journeys(
      kRelaxedSeeds, [](std::size_t i) { return JourneyJob{Pace::Casual, kFirstSeed + i}; },
      [](std::size_t) { return std::size_t{0}; }, 1, std::min(default_jobs(), 15), {0, 75});
  ASSERT_EQ(batch.failures, std::vector<std::string>{});
  const PaceTally& tally = batch.by_pace.front().paces().front();
  EXPECT_EQ(tally.worlds.size(), 3u) << "every world is played";
  for (const auto& [world, w] : tally.worlds) EXPECT_EQ(relaxed_pace_problem(w.levels), "") << "world " << world;
}

}  // namespace
}  // namespace game::sim::testing
