// The journey's figures over many seeds: sums that merge, when each upgrade step was offered,
// affordable and bought, the tally of journeys played apart, and the check of its targets.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "sim/affordability.h"
#include "sim/journey_check.h"
#include "sim/journey_tally.h"
#include "sim/spread.h"
#include "sim_test_support.h"

namespace game::sim::testing {
namespace {

TEST(Spread, MergedSumsGiveTheMeanSpreadAndIntervalOfAllTheValues) {
  Spread all, first, second;
  // Each value goes both into its part and into the whole, so the merged parts can be held against
  // sums that were never split.
  for (double v : {1.0, 2.0, 3.0}) first.add(v), all.add(v);
  for (double v : {4.0, 5.0}) second.add(v), all.add(v);
  first.merge(second);
  EXPECT_EQ(first.count, 5);
  EXPECT_DOUBLE_EQ(first.mean(), 3.0);
  EXPECT_DOUBLE_EQ(first.least, 1.0);
  EXPECT_DOUBLE_EQ(first.most, 5.0);
  // The squared distances from the mean are 4, 1, 0, 1 and 4, which gives sqrt(10 / 4) = 1.5811.
  // The comparison allows a tiny difference because merging may round differently from adding one
  // by one.
  EXPECT_NEAR(first.deviation(), all.deviation(), 1e-12);
  const auto [low, high] = first.interval_95();  // 3 -/+ t(4) 2.776 x 1.5811 / sqrt(5)
  EXPECT_NEAR(low, 1.0368, 1e-3);
  EXPECT_NEAR(high, 4.9632, 1e-3);
  Spread one;
  one.add(7);
  // A single value leaves no degree of freedom for a deviation, so the interval shrinks to the
  // value itself.
  EXPECT_EQ(one.interval_95(), std::make_pair(7.0, 7.0));
  Spread none;
  none.merge(one);
  // An empty spread must take over the other's least value; comparing with an initial 0 would keep
  // 0 and report a value nobody added.
  EXPECT_DOUBLE_EQ(none.least, 7.0);
  // Even with 1000 degrees of freedom the quantile stays slightly above the normal distribution's
  // 1.9600.
  EXPECT_NEAR(t_quantile_975(1000), 1.9623, 1e-3);
}

// A card as the shop shows it when the player has reached `level`: it unlocks at level 3, and
// `step` is the number of steps already bought, so it also indexes the price of the next one. By
// default there are two steps, for 300 and 800 coins.
CardOffer card(const std::string& key, int level, int step, bool buyable, std::vector<Price> steps = {{300, 0}, {800, 0}}) {
  return {key, 1, level, 3, step, std::move(steps), buyable};
}

TEST(AffordabilityLog, GemsShortAreBoughtWithCoinsFromTheCheapestPacks) {
  const std::vector<Price> packs{{900, 5}, {2000, 12}, {3900, 25}};
  struct Case {
    int coins, gems;
    Price price;
    bool covered;
  };
  // Most cases come in pairs one coin apart around the exact cost. With 6 of 10 gems the missing 4
  // need a whole pack of 5, so 600 + 900 = 1500 coins suffice and 1499 do not. For 40 gems the
  // cheapest mix is 3900 + 3 x 900 = 6600, and 7200 with the price. In the last case the card asks
  // no coins, but its one gem costs 900.
  const std::vector<Case> cases = {
      {600, 10, {600, 10}, true},  {1499, 6, {600, 10}, false}, {1500, 6, {600, 10}, true},
      {2399, 0, {600, 10}, false}, {2400, 0, {600, 10}, true},  // two packs of 5 cost less than one of 12
      {3299, 0, {600, 13}, false}, {3300, 0, {600, 13}, true},  // three of 5
      {7199, 0, {600, 40}, false}, {7200, 0, {600, 40}, true},  // 25 and three of 5
      {500, 0, {0, 1}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AffordabilityLog::covers(c.coins, c.gems, c.price, packs), c.covered) << c.coins << " coins, " << c.gems;
}

// Each call to seen is a snapshot of the cards and the bank at the next level, and the log works
// out from their differences what was offered and bought. The calls must therefore come in the
// order of play.
TEST(AffordabilityLog, AStepIsAffordableOnceWhatWasSavedSinceItWasOfferedCoversItsPrice) {
  AffordabilityLog log;
  // The bank has no gems and no packs on offer, so coins alone decide in this test.
  auto bank = [](int coins) { return SpendableBank{coins, 0, {}}; };
  // The 500 coins would pay for either card, but neither is offered yet, so this snapshot must not
  // make a step affordable.
  log.seen({card("kebab", 2, 0, false), card("salad", 2, 0, false, {{200, 0}})}, bank(500));  // still locked
  log.seen({card("kebab", 3, 0, true), card("salad", 3, 0, false, {{200, 0}})}, bank(100));   // offered, beyond the bank
  log.seen({card("kebab", 4, 0, true), card("salad", 4, 0, true, {{200, 0}})}, bank(250));    // salad at once
  // The salad's step went from 0 to 1, so its 200 coins count as saved for the kebab: 120 + 200 =
  // 320 covers the 300, although the bank alone does not.
  log.seen({card("kebab", 5, 0, true), card("salad", 5, 1, true, {{200, 0}})}, bank(120));    // salad bought: 250 saved
  // The kebab's first step is now bought, which also offers its second one from level 6 on; money
  // spent before that does not count towards the new step.
  log.seen({card("kebab", 6, 1, true), card("salad", 6, 1, true, {{200, 0}})}, bank(50));     // kebab bought
  log.seen({card("kebab", 7, 1, true), card("salad", 7, 1, true, {{200, 0}})}, bank(600));
  const std::vector<StepRecord> records = log.records();
  // Two steps of the kebab and the single one of the salad. Once its only step is bought, the
  // salad has no further price and gets no further record.
  ASSERT_EQ(records.size(), 3u);
  const StepRecord& kebab0 = records[0];
  EXPECT_EQ(kebab0.key, "kebab");
  EXPECT_EQ(kebab0.step, 0);
  EXPECT_EQ(kebab0.card_unlock, 3);
  EXPECT_EQ(kebab0.unlocked_at, 3);
  EXPECT_EQ(kebab0.affordable_at, 5);  // 120 in the bank and the 200 paid for the salad since
  EXPECT_EQ(kebab0.bought_at, 6);
  const StepRecord& kebab1 = records[1];
  EXPECT_EQ(kebab1.unlocked_at, 6);
  // Zero means that the step did not become affordable in the levels seen.
  EXPECT_EQ(kebab1.affordable_at, 0);  // 600 of 800
  EXPECT_EQ(kebab1.price, (Price{800, 0}));
  const StepRecord& salad = records[2];
  EXPECT_EQ(salad.unlocked_at, 4);
  EXPECT_EQ(salad.affordable_at, 4);
  EXPECT_EQ(salad.bought_at, 5);
}

// Earnings of 12 per level plus the stars always exceed the target of 10 per level, and the win is
// a parameter of its own, not derived from either.
CampaignRow row(int level, int stars, int tries, bool won = true) {
  CampaignRow r;
  r.result.level = level;
  r.result.target = 10 * level;
  r.result.earned = 12 * level + stars;
  r.result.stars = stars;
  r.result.won = won;
  r.tries = tries;
  return r;
}

// A journey of two levels in world 1 that ended as asked. Level 1 is always won at once with three
// stars, so differences between journeys come from level 2, the minutes of the purchase and the
// level at which the upgrade, offered at level 2, became affordable.
JourneyOutcome journey(int stars, int tries_of_level_2, double minutes, int affordable_at) {
  JourneyOutcome o;
  CampaignReport world1;
  world1.world = 1;
  world1.rows = {row(1, 3, 1), row(2, stars, tries_of_level_2)};
  o.reports.push_back(world1);
  o.purchases.push_back({2, 1, 2, minutes});
  o.affordability.push_back({"kabab_update", 1, 0, 1, {300, 0}, 2, affordable_at, 0});
  o.stop_reason = "the journey was asked to stop after level 2";
  o.stopped_as_asked = true;
  return o;
}

TEST(JourneyTally, TalliesOfJourneysPlayedApartMergeIntoTheTallyOfAllOfThem) {
  JourneyTally together, first, second;
  together.add(journey(2, 1, 30.5, 3), Pace::Casual, 1, 2);
  together.add(journey(3, 4, 41.0, 9), Pace::Casual, 2, 2);
  first.add(journey(2, 1, 30.5, 3), Pace::Casual, 1, 2);
  second.add(journey(3, 4, 41.0, 9), Pace::Casual, 2, 2);
  first.merge(second);
  // The JSON text holds the whole tally, so comparing it covers figures that are not checked one
  // by one below.
  EXPECT_EQ(first.to_json(), together.to_json());

  JourneyTally read;
  std::string error;
  ASSERT_TRUE(JourneyTally::from_json(together.to_json(), read, error)) << error;
  EXPECT_EQ(read.to_json(), together.to_json());
  // The outer key is right but its content is empty: from_json must report the missing parts
  // rather than return an empty tally.
  EXPECT_FALSE(JourneyTally::from_json("{\"journey_tally\": {}}", read, error));
  EXPECT_FALSE(error.empty());

  const PaceTally& casual = together.paces().at(0);
  EXPECT_EQ(casual.journeys, 2);
  // A journey that stopped because it was asked to counts as finished.
  EXPECT_EQ(casual.finished, 2);
  // Journeys the check has nothing to say of are counted, not listed.
  EXPECT_TRUE(casual.notes.empty());
  EXPECT_EQ(casual.stop_reasons, (std::map<std::string, int>{{"the journey was asked to stop after level 2", 2}}));
  const LevelTally& level2 = casual.worlds.at(1).levels.at(2);
  EXPECT_EQ(level2.won, 2);
  EXPECT_EQ(level2.won_in_tries, 1);  // won only at the fourth try once
  EXPECT_EQ(level2.stars[3], 1);
  // Level 1 brought three stars in both journeys and level 2 in the second only: 2 + 1 = 3.
  EXPECT_EQ(casual.worlds.at(1).three_stars(), 3);
  const PurchaseTally& world2 = casual.purchases.at({2, 1});
  EXPECT_EQ(world2.count, 2);
  EXPECT_DOUBLE_EQ(world2.game_minutes.mean(), 35.75);
  const StepTally& step = casual.steps.at({"kabab_update", 0});
  EXPECT_EQ(step.unlocked, 2);
  EXPECT_EQ(step.affordable_in_time, 1);  // 1 level after it was offered; the other 7
  // Neither journey could pay at level 2, where the step was offered; the first could at level 3
  // and the second at level 9.
  EXPECT_EQ(step.affordable_at_unlock, 0);
  // The waits are 3 - 2 = 1 and 9 - 2 = 7 levels, with a mean of 4.
  EXPECT_DOUBLE_EQ(step.wait.mean(), 4.0);
}

TEST(JourneyTally, NamesOnlyTheJourneysTheCheckSpeaksOfBySeedInWhateverOrderTheyMerge) {
  JourneyOutcome stopped = journey(2, 1, 30.5, 3);
  stopped.stopped_as_asked = false;
  stopped.stop_reason = "level 2 of world 1 was not won in 9 tries";
  JourneyOutcome failed = journey(2, 1, 30.5, 3);
  // This journey still carries stopped_as_asked from the helper, so the error alone has to be
  // enough for a note.
  failed.error = "the map did not open";
  JourneyTally late, early, idle;
  late.add(failed, Pace::Casual, 9, 2);
  early.add(stopped, Pace::Casual, 4, 2);
  // Seed 2 went as asked and must leave no note, which is why two notes are expected from three
  // journeys.
  early.add(journey(2, 1, 30.5, 3), Pace::Casual, 2, 2);
  // Seed 9 is in the tally before seed 4 arrives, so the notes have to be put in the order of
  // seeds by the merge, not by the adding.
  late.merge(early);
  const PaceTally& casual = late.paces().at(0);
  ASSERT_EQ(casual.notes.size(), 2u);
  EXPECT_EQ(casual.notes[0].seed, 4u);
  EXPECT_EQ(casual.notes[0].stop_reason, "level 2 of world 1 was not won in 9 tries");
  EXPECT_EQ(casual.notes[1].seed, 9u);
  EXPECT_EQ(casual.notes[1].error, "the map did not open");
  EXPECT_EQ(casual.stop_reasons.at("level 2 of world 1 was not won in 9 tries"), 1);
  // The idle player may stop anywhere: that is counted only.
  idle.add(stopped, Pace::Idle, 4, 2);
  EXPECT_TRUE(idle.paces().at(0).notes.empty());
  EXPECT_EQ(idle.paces().at(0).stop_reasons.size(), 1u);
}

// A casual tally of `seeds` journeys over 9 levels of world 1, every level won at once with
// two stars, and one upgrade offered at level 2 and affordable at level 4.
PaceTally fine_casual_tally(int seeds) {
  PaceTally t;
  t.pace = "casual";
  t.journeys = t.finished = seeds;
  for (int level = 1; level <= 9; ++level) {
    LevelTally& l = t.worlds[1].levels[level];
    l.runs = l.won = l.won_in_tries = seeds;
    // The index is the number of stars. The integer division gives a quarter of the journeys three
    // stars and the rest two: of 15 journeys 3 and 12, which together make up the runs again.
    l.stars = {0, 0, seeds - seeds / 4, seeds / 4};
  }
  StepTally& step = t.steps[{"kabab_update", 0}];
  // affordable_at_unlock stays 0, so the step counts as beyond reach when offered and within reach
  // soon after, as the check wants it.
  step.seen = step.unlocked = step.affordable = step.affordable_in_time = seeds;
  // Seeds count from 1, so notes[2] belongs to seed 3. Every journey gets a note here, finished
  // and without an error, so that a case can spoil a single one.
  for (int i = 0; i < seeds; ++i) t.notes.push_back({static_cast<unsigned long long>(i + 1), true, "", "", {}});
  return t;
}

TEST(JourneyCheck, NamesEveryFigureWhoseIntervalLiesOutsideItsTarget) {
  struct Case {
    const char* what;
    std::function<void(PaceTally&)> change;
    std::vector<std::string> said;  // parts of the problems, in order; none: it passes
  };
  // Each case changes one thing in a tally that passes, so the problems listed can only come from
  // that change.
  const std::vector<Case> cases = {
      {"every figure in its target", [](PaceTally&) {}, {}},
      {"one loss in fifteen is within the target", [](PaceTally& t) { t.worlds[1].levels[5].won_in_tries = 14; }, {}},
      {"a level won by 9 in 15 is below the floor and a wall",
       [](PaceTally& t) { t.worlds[1].levels[5].won_in_tries = 9; },
       {"world 1 level 5: the casual player won it within 3 tries 9/15", "world 1 level 5 is a wall"}},
      {"too many three stars",
       [](PaceTally& t) {
         // Ten of 15 journeys on each of nine levels give the 90/135 of the message: the share of
         // three stars is judged over the whole world, not level by level.
         for (auto& [level, l] : t.worlds[1].levels) l.stars = {0, 0, 5, 10};
       },
       {"world 1: 90/135 (95 %: 58 %-74 %) of the casual player's levels ended with three stars"}},
      {"an upgrade affordable at once",
       [](PaceTally& t) {
         StepTally& s = t.steps[{"kabab_update", 0}];
         s.affordable_at_unlock = 15;
         s.affordable_in_time = 0;
       },
       {"only 0 of the 1 upgrades offered were beyond what the casual player would spend when offered"}},
      {"an upgrade out of reach",
       [](PaceTally& t) { t.steps[{"kabab_update", 0}].affordable_in_time = 2; },
       {"kabab_update (world 1): affordable within 5 levels of being offered in only 2/15"}},
      {"a level that asks more than the kitchen pays",
       [](PaceTally& t) { t.worlds[1].levels[7].kitchen_short = 1; },
       {"world 1 level 7: in 1 of 15 journeys its orders could not pay the target"}},
      {"a later step is only reported",
       [](PaceTally& t) {
         // These figures would fail for step 0, as the case of an upgrade affordable at once
         // shows; for step 1 they must raise no problem.
         StepTally& s = t.steps[{"kabab_update", 1}];
         s.seen = s.unlocked = s.affordable = s.affordable_at_unlock = 15;
       },
       {}},
      {"a journey that stopped",
       [](PaceTally& t) {
         t.notes[2].finished = false;
         t.notes[2].stop_reason = "level 9 of world 1 was not won in 9 tries";
       },
       {"seed 3: the journey stopped: level 9 of world 1 was not won in 9 tries"}},
  };
  for (const Case& c : cases) {
    // Built anew for each case, so no change leaks into the next.
    PaceTally tally = fine_casual_tally(15);
    c.change(tally);
    const std::vector<std::string> problems = pace_tally_problems(tally);
    // The sizes must agree before the loop uses the same index for both lists.
    ASSERT_EQ(problems.size(), c.said.size()) << c.what << ": " << (problems.empty() ? "" : problems.front());
    for (std::size_t i = 0; i < problems.size(); ++i) EXPECT_NE(problems[i].find(c.said[i]), std::string::npos) << problems[i];
  }
}

TEST(JourneyCheck, TheExpertWinsEveryLevelWithinItsTriesAndTheIdlePlayerMayStop) {
  PaceTally expert = fine_casual_tally(5);
  expert.pace = "expert";
  // One late win in five is already a problem for the expert, while the casual player passes with
  // 14 of 15. The tally is otherwise the same, so the name of the pace selects the rules.
  expert.worlds[1].levels[3].won_in_tries = 4;
  const auto problems = pace_tally_problems(expert);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("world 1 level 3: the expert won it within 3 tries in only 4 of 5"), std::string::npos);
  PaceTally idle = fine_casual_tally(5);
  idle.pace = "idle";
  idle.notes[0].finished = false;
  // The same unfinished note that is a problem for the casual player is accepted for the idle one.
  EXPECT_TRUE(pace_tally_problems(idle).empty());
}

TEST(SimCli, JourneysOverSeedsWriteOneTallyOfEveryLevelPurchaseAndUpgradeStep) {
  const std::string report = (scratch_dir() / "journeys.json").string();
  // Two seeds at one pace make two journeys, and the last level of 3 keeps the run short while
  // world 1 still gets three levels in the report.
  const CliRun run = run_cli({"campaign", "--world", "all", "--seeds", "3-4", "--pace", "expert", "--last-level", "3",
                              "--jobs", "2", "--report", report});
  ASSERT_EQ(run.code, kExitDone) << run.err;
  EXPECT_NE(run.out.find("[  2/2] seed "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("== expert player over 2 journeys: 2 played every world"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("-- upgrade steps"), std::string::npos) << run.out;
  const auto j = nlohmann::json::parse(std::ifstream(report));
  const auto& expert = j.at("journey_tally").at("paces").at(0);
  EXPECT_EQ(expert.at("journeys"), 2);
  const auto& levels = expert.at("worlds").at(0).at("levels");
  ASSERT_EQ(levels.size(), 3u);
  // In the report the levels are a list counted from zero, so index 2 is level 3, unlike the
  // in-memory tally, which is keyed by level number.
  EXPECT_EQ(levels.at(2).at("won_in_tries").at("count"), 2);
  EXPECT_FALSE(expert.at("affordability").empty());
  for (const auto& [args, said] : std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"--report", "x.csv"}, "writes its tally as .json"}, {{"--chart", "x.svg"}, "--chart draws one world"}}) {
    // The same arguments without the extra option describe a valid run over all worlds, so the
    // refusal comes from the report's extension or from the chart.
    std::vector<std::string> bad = {"campaign", "--world", "all", "--seeds", "1-2"};
    bad.insert(bad.end(), args.begin(), args.end());
    const CliRun refused = run_cli(bad);
    EXPECT_EQ(refused.code, kExitBadArguments);
    EXPECT_NE(refused.err.find(said), std::string::npos) << refused.err;
  }
}

}  // namespace
}  // namespace game::sim::testing
