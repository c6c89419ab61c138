/*
 * Judges the tally of one pace and returns a sentence for each thing that misses its target.
 * `pace_tally_problems` runs the checks in turn, and they all append to one vector, so its order
 * is the order of the checks and an empty vector means a pass. Which checks run depends on the
 * pace name stored in the tally, compared with the names in the pace profiles. The tally itself is
 * only read.
 */
#include "sim/journey_check.h"

#include <cmath>
#include <sstream>

#include "sim/spread.h"

namespace game::sim {

namespace {

// Rounds to whole percent for the messages only; the comparisons use the unrounded share. The
// default casual target of 14/15 = 0.933 prints as "93 %".
std::string percent(double share) { return std::to_string(static_cast<int>(std::lround(share * 100))) + " %"; }

std::string share_text(int count, int runs) {
  const Share s = share_of(count, runs);
  return std::to_string(count) + "/" + std::to_string(runs) + " (95 %: " + percent(s.low) + "-" + percent(s.high) + ")";
}

std::string where(int world, int level) { return "world " + std::to_string(world) + " level " + std::to_string(level); }

// An idle player may stop early without a complaint, but its errors and its own journey problems
// still count. `JourneyTally::add` keeps notes only for journeys with something to tell, so this
// does not walk through every journey.
void journeys_problems(const PaceTally& tally, std::vector<std::string>& problems) {
  const bool idle = tally.pace == pace_profile(Pace::Idle).name;
  for (const JourneyNote& note : tally.notes) {
    const std::string seed = "seed " + std::to_string(note.seed) + ": ";
    // An error hides the stop reason of the same journey, while the journey's own problems are
    // listed in either case.
    if (!note.error.empty()) problems.push_back(seed + note.error);
    else if (!idle && !note.finished) problems.push_back(seed + "the journey stopped: " + note.stop_reason);
    for (const std::string& p : note.problems) problems.push_back(seed + p);
  }
}

// Compares plain counts, with no interval: one journey that misses a level is enough to fail, so
// 29 of 30 is reported.
void expert_problems(const PaceTally& tally, std::vector<std::string>& problems) {
  for (const auto& [world, w] : tally.worlds)
    for (const auto& [level, l] : w.levels)
      if (l.won_in_tries < l.runs)
        problems.push_back(where(world, level) + ": the expert won it within " + std::to_string(kTriesPerLevel) +
                           " tries in only " + std::to_string(l.won_in_tries) + " of " + std::to_string(l.runs) +
                           " journeys");
}

double win_share(const LevelTally& l) { return share_of(l.won_in_tries, l.runs).value; }

// Makes three independent tests of each level, so one level can add up to three lines.
void wall_problems(int world, const WorldTally& w, const JourneyTargets& targets, std::vector<std::string>& problems) {
  for (auto it = w.levels.begin(); it != w.levels.end(); ++it) {
    const auto& [level, l] = *it;
    const Share wins = share_of(l.won_in_tries, l.runs);
    // The upper end of the interval is compared, so an observed share below the target still
    // passes while the interval reaches it.
    if (wins.high < targets.casual_win_share)
      problems.push_back(where(world, level) + ": the casual player won it within " + std::to_string(kTriesPerLevel) +
                         " tries " + share_text(l.won_in_tries, l.runs) + ", below " + percent(targets.casual_win_share));
    // The first and last levels have one neighbour and a lone level has none; `count` keeps the
    // mean right and guards the division below.
    double neighbours = 0;
    int count = 0;
    if (it != w.levels.begin()) neighbours += win_share(std::prev(it)->second), ++count;
    if (std::next(it) != w.levels.end()) neighbours += win_share(std::next(it)->second), ++count;
    // No tolerance here: a single journey with too weak a kitchen is reported.
    if (l.kitchen_short > 0)
      problems.push_back(where(world, level) + ": in " + std::to_string(l.kitchen_short) + " of " +
                         std::to_string(l.runs) + " journeys its orders could not pay the target with the kitchen "
                         "the casual player had (it needs an upgrade the player could not afford)");
    // Neighbours at 0.96 and 0.90 have a mean of 0.93; with a drop of 0.15 the level is a wall
    // only when its upper bound is under 0.78.
    if (count > 0 && wins.high < neighbours / count - targets.wall_drop)
      problems.push_back(where(world, level) + " is a wall: the casual player won it within " +
                         std::to_string(kTriesPerLevel) + " tries " + share_text(l.won_in_tries, l.runs) +
                         ", its neighbours " + percent(neighbours / count));
  }
}

// Pools all level runs of the world, so a hard level may be balanced by an easy one.
void three_star_problems(int world, const WorldTally& w, const JourneyTargets& targets,
                         std::vector<std::string>& problems) {
  const Share s = share_of(w.three_stars(), w.runs());
  if (s.high < targets.three_stars_low || s.low > targets.three_stars_high)
    problems.push_back("world " + std::to_string(world) + ": " + share_text(w.three_stars(), w.runs()) +
                       " of the casual player's levels ended with three stars, outside " +
                       percent(targets.three_stars_low) + "-" + percent(targets.three_stars_high));
}

void affordability_problems(const PaceTally& tally, const JourneyTargets& targets, std::vector<std::string>& problems) {
  int offered = 0, beyond_the_bank = 0;
  for (const auto& [id, s] : tally.steps) {
    // Skipping steps never offered also keeps zero out of the divisors below.
    if (id.second != 0 || s.unlocked == 0) continue;  // an upgrade unlocks with its card's first step
    ++offered;
    if (share_of(s.affordable_at_unlock, s.unlocked).value < 0.5) ++beyond_the_bank;
    // The two counts never overlap, because `StepTally::add` puts a journey in one or the other,
    // so the sum counts no journey twice.
    const int in_time = s.affordable_at_unlock + s.affordable_in_time;
    if (share_of(in_time, s.unlocked).high < 0.5)
      problems.push_back(id.first + " (world " + std::to_string(s.world) + "): affordable within " +
                         std::to_string(kAffordableWithinLevels) + " levels of being offered in only " +
                         share_text(in_time, s.unlocked) + " journeys");
  }
  // With 10 upgrades offered and a target of 0.45 the limit is 4.5: 4 beyond the bank fail, 5
  // pass. The first condition avoids a complaint when nothing was offered.
  if (offered > 0 && beyond_the_bank < targets.upgrades_beyond_the_bank * offered)
    problems.push_back("only " + std::to_string(beyond_the_bank) + " of the " + std::to_string(offered) +
                       " upgrades offered were beyond what the casual player would spend when offered, in most "
                       "journeys; below " + percent(targets.upgrades_beyond_the_bank));
}

}  // namespace

std::vector<std::string> pace_tally_problems(const PaceTally& tally, const JourneyTargets& targets) {
  std::vector<std::string> problems;
  journeys_problems(tally, problems);
  // A pace that is neither expert nor casual is judged by the journey check alone.
  if (tally.pace == pace_profile(Pace::Expert).name) expert_problems(tally, problems);
  if (tally.pace == pace_profile(Pace::Casual).name) {
    for (const auto& [world, w] : tally.worlds) {
      wall_problems(world, w, targets, problems);
      if (!targets.relaxed) three_star_problems(world, w, targets, problems);
    }
    if (!targets.relaxed) affordability_problems(tally, targets, problems);
  }
  return problems;
}

}  // namespace game::sim
