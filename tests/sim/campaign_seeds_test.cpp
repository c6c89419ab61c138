// Campaigns over many seeds: run in parallel processes that share nothing (each gives what
// the same campaign gives on its own), summed up per level and pace with honest intervals,
// and refused with a clear message when the seeds or jobs make no sense.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <nlohmann/json.hpp>

#include "platform/version.h"
#include "sim/campaign.h"
#include "sim/campaign_batch.h"
#include "sim/campaign_summary.h"
#include "sim_test_support.h"

namespace game::sim::testing {
namespace {

// The expected bounds are Wilson's, so a share of nothing or of everything still has a width: 0 of
// 15 reaches up to 3.8415 / (15 + 3.8415) = 0.2039, and 15 of 15 mirrors it down to 0.7961. With
// no runs at all both bounds must be 0 rather than the result of a division by zero.
TEST(CampaignSummary, SharesCarryTheir95PercentWilsonInterval) {
  struct Case {
    int count, runs;
    double low, high;
  };
  const std::vector<Case> cases = {
      {0, 15, 0.0, 0.2039}, {15, 15, 0.7961, 1.0}, {5, 10, 0.2366, 0.7634}, {1, 1, 0.2065, 1.0}, {0, 0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    const Share s = share_of(c.count, c.runs);
    EXPECT_NEAR(s.low, c.low, 5e-5) << c.count << "/" << c.runs;
    EXPECT_NEAR(s.high, c.high, 5e-5) << c.count << "/" << c.runs;
  }
}

// Builds a report from pairs of earnings and stars alone: a pair's place gives its level, counted
// from 1, and the target is ten times that level. A win follows from the stars, so {5, 0} in
// second place becomes level 2, lost with 5 of 20 earned.
CampaignReport report_of(const char* pace, unsigned long long seed, std::vector<std::pair<int, int>> earned_stars) {
  CampaignReport r;
  r.pace = pace;
  r.seed = seed;
  int level = 0;
  for (auto [earned, stars] : earned_stars) {
    CampaignRow row;
    row.result.level = ++level;
    row.result.target = 10 * level;
    row.result.earned = earned;
    row.result.stars = stars;
    row.result.won = stars > 0;
    // A lost level stands for three used tries and a won one for a single try; the means of tries
    // checked below rest on this.
    row.tries = stars > 0 ? 1 : 3;
    r.rows.push_back(row);
  }
  return r;
}

TEST(CampaignSummary, CountsWinsStarsAndTheSpreadOfEarningsPerLevelAndPace) {
  CampaignSummary s;
  s.add(report_of("expert", 1, {{30, 3}, {5, 0}}), Pace::Expert);
  s.add(report_of("expert", 2, {{12, 1}, {25, 2}}), Pace::Expert);
  s.add(report_of("idle", 1, {{0, 0}}), Pace::Idle);
  ASSERT_EQ(s.paces().size(), 2u);
  const PaceSummary& expert = s.paces()[0];
  EXPECT_EQ(expert.pace, "expert");
  EXPECT_EQ(expert.campaigns, 2);
  ASSERT_EQ(expert.levels.size(), 2u);
  // The levels are keyed by their number, not by position: with two levels an index of 2 would be
  // out of range.
  const LevelTally& second = expert.levels.at(2);
  EXPECT_EQ(second.target, 20);
  EXPECT_EQ(second.won, 1);
  EXPECT_EQ(second.stars[0], 1);
  EXPECT_EQ(second.stars[2], 1);
  EXPECT_EQ(second.earned.least, 5);
  EXPECT_EQ(second.earned.most, 25);
  EXPECT_DOUBLE_EQ(second.earned.mean(), 15.0);
  // Seed 1 lost level 2 after three tries and seed 2 won it at the first: (3 + 1) / 2 = 2.
  EXPECT_DOUBLE_EQ(second.tries.mean(), 2.0);
  EXPECT_EQ(s.paces()[1].levels.size(), 1u);
  // The expert who lost level 2 of seed 1 fails the check, named by its seed.
  EXPECT_EQ(s.problems(), (std::vector<std::string>{"seed 1: the expert could not win level(s) 2 within three tries"}));
  // Its CSV names the build in a last column of every row.
  std::istringstream csv(s.csv());
  std::string line;
  std::getline(csv, line);
  EXPECT_TRUE(line.ends_with(",tries_mean,version")) << line;
  int rows = 0;
  for (; std::getline(csv, line); ++rows) EXPECT_TRUE(line.ends_with("," + engine::version_text())) << line;
  // Two levels of the expert and one of the idle player: a row stands for one level at one pace,
  // not for one campaign.
  EXPECT_EQ(rows, 3);
}

TEST(CampaignSummary, SummariesOfCampaignsPlayedApartMergeInAnyOrderIntoTheSummaryOfAll) {
  const std::vector<CampaignReport> reports = {report_of("casual", 3, {{30, 3}, {5, 0}, {7, 0}}),
                                               report_of("casual", 1, {{12, 1}, {25, 2}, {9, 0}}),
                                               report_of("casual", 2, {{20, 2}, {21, 1}, {4, 0}})};
  CampaignSummary all, first, last;
  for (const auto& r : reports) all.add(r, Pace::Casual);
  last.add(reports[2], Pace::Casual);
  first.add(reports[0], Pace::Casual);
  first.add(reports[1], Pace::Casual);
  // The merged summary takes the seeds in the order 2, 3, 1 and the direct one in the order 3, 1,
  // 2, so any trace of the order of adding would make the two JSON texts differ.
  last.merge(first);  // seed 2 first, then 3 and 1
  EXPECT_EQ(last.json(), all.json());
  EXPECT_EQ(CampaignSummary::from_json(1, all.json()).json(), all.json());
  // Every casual campaign lost a level of three; the failures come by seed.
  ASSERT_EQ(all.problems().size(), 3u);
  // rfind with position 0 can match only at the start, so this checks a prefix. Seed 3 was added
  // first, yet seed 1 must lead the list.
  EXPECT_EQ(all.problems()[0].rfind("seed 1: the casual player won only", 0), 0u) << all.problems()[0];
  EXPECT_EQ(all.problems()[2].rfind("seed 3: ", 0), 0u);
}

TEST(CampaignBatch, ParallelCampaignsGiveWhatEachGivesOnItsOwn) {
  std::vector<CampaignOptions> campaigns;
  // Two seeds at two paces make the four campaigns that the callback's total and the final count
  // expect.
  for (std::uint64_t seed : {5, 6})
    for (Pace pace : {Pace::Expert, Pace::Casual}) campaigns.push_back({1, 3, seed, pace, 3, {}});
  int reported = 0;
  const auto outcomes = run_campaigns(campaigns, 3, {[&](const CampaignOptions&, const CampaignOutcome&, int done, int total) {
                                        EXPECT_EQ(total, 4);
                                        // The counter is a plain int changed inside the callback,
                                        // so the test relies on reports arriving one at a time,
                                        // with done rising 1, 2, 3, 4 whichever campaign ends
                                        // first.
                                        EXPECT_EQ(done, ++reported);
                                      }});
  ASSERT_EQ(outcomes.size(), campaigns.size());
  EXPECT_EQ(reported, 4);
  // Outcomes are compared by index: each must stand at the place of its options, not in the order
  // in which the campaigns finished.
  for (std::size_t i = 0; i < campaigns.size(); ++i) {
    const CampaignOutcome alone = run_campaign(campaigns[i], {});
    // Checked before the comparison, because two campaigns that failed with the same error would
    // otherwise count as equal.
    ASSERT_EQ(outcomes[i].error, "");
    EXPECT_EQ(outcome_to_text(outcomes[i]), outcome_to_text(alone)) << "campaign " << i;
  }
}

TEST(CampaignBatch, ACampaignThatCannotGoOnIsReportedWithItsSeedAndPace) {
  // A world the game does not have stops its campaign at the first level.
  const auto outcomes = run_campaigns({{4, 1, 9, Pace::Casual, 1, {}}}, 1, {});
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(outcomes[0].error.rfind("campaign of seed 9, casual player: ", 0), 0u) << outcomes[0].error;
  CampaignOutcome parsed;
  std::string error;
  // The text breaks off before its closing brace, as a half-written result would; the parser must
  // refuse it and say why instead of handing over a partial outcome.
  EXPECT_FALSE(outcome_from_text("{\"world\": 1", parsed, error));
  EXPECT_FALSE(error.empty());
}

TEST(SimCli, SeedsRunEveryCampaignAndWriteOneSummedUpReport) {
  const auto dir = scratch_dir();
  const std::string report = (dir / "seeds.json").string(), chart = (dir / "seeds.svg").string();
  const CliRun run = run_cli({"campaign", "--world", "1", "--seeds", "5-7", "--pace", "all", "--last-level", "2",
                              "--jobs", "4", "--report", report, "--chart", chart});
  // An assertion rather than an expectation: without a finished run there is no report to parse
  // below.
  ASSERT_EQ(run.code, kExitDone) << run.err;
  // Both ends of 5-7 count, so three seeds at three paces give nine campaigns.
  EXPECT_NE(run.out.find("[  9/9] seed "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("== casual player over 3 seeds"), std::string::npos) << run.out;
  const auto summary = nlohmann::json::parse(std::ifstream(report));
  EXPECT_EQ(summary.at("version"), engine::version_text());
  EXPECT_EQ(summary.at("economy_data").get<std::string>().rfind("sha256:", 0), 0u);
  EXPECT_EQ(summary.at("seeds"), (nlohmann::json{{"first", 5}, {"last", 7}}));
  ASSERT_EQ(summary.at("paces").size(), 3u);
  for (const auto& pace : summary.at("paces")) {
    EXPECT_EQ(pace.at("campaigns"), 3);
    ASSERT_EQ(pace.at("levels").size(), 2u);
    for (const auto& level : pace.at("levels")) {
      EXPECT_EQ(level.at("campaigns"), 3);
      int stars = 0;
      // A campaign ends a level with exactly one number of stars, so the counts of all star
      // classes must add up to the three campaigns.
      for (const auto& [key, share] : level.at("stars").items()) stars += share.at("count").get<int>();
      EXPECT_EQ(stars, 3);
    }
  }
  std::ifstream svg(chart);
  const std::string text((std::istreambuf_iterator<char>(svg)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("<polygon"), std::string::npos);  // the bands of the spread
  EXPECT_NE(text.find("idle (3 seeds)"), std::string::npos);
}

TEST(SimCli, RefusesSeedsAndJobsThatMakeNoSense) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{"--seeds", "9-3"}, "runs backwards"},
      {{"--seeds", "a-b"}, "must be a range of whole numbers A-B"},
      {{"--seeds", "1-"}, "must be a range of whole numbers A-B"},
      {{"--seeds", "1-20000"}, "more than 10000 seeds"},
      {{"--seeds", "1-3", "--seed", "4"}, "excludes"},
      {{"--seeds", "1-3", "--jobs", "0"}, "--jobs"},
      {{"--shard", "1/2"}, "--shard requires --seeds"},
      {{"--seeds", "1-3", "--shard", "2"}, "--shard '2' must be K/N"},
      {{"--seeds", "1-3", "--shard", "0/3"}, "the shards of 3 are numbered 1 to 3"},
      {{"--seeds", "1-3", "--shard", "4/3"}, "the shards of 3 are numbered 1 to 3"},
      {{"--seeds", "1-3", "--shard", "1/4"}, "cuts seeds 1-3 into more shards than there are seeds"},
      {{"--seeds", "1-3", "--shard", "1/3"}, "give --report FILE.json"},
      {{"--seeds", "1-3", "--shard", "1/3", "--report", "x.csv"}, "a shard writes its counts as .json"},
  };
  for (const Case& c : cases) {
    // The base arguments are valid by themselves, so a refusal can only come from what the case
    // appends.
    std::vector<std::string> args = {"campaign", "--world", "1"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliRun run = run_cli(args);
    EXPECT_EQ(run.code, kExitBadArguments) << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // Nothing on the standard output shows that the refusal came before any campaign reported
    // progress.
    EXPECT_TRUE(run.out.empty()) << run.out;
  }
}

}  // namespace
}  // namespace game::sim::testing
