#pragma once
// `campaign --world all --seeds A-B [--shard K/N]`: one journey of the whole game per seed (of
// the shard) and pace, run in parallel processes, each sending back the tally of its journey;
// the tallies are merged as they come into one report per pace and judged by the journey's
// economy check.
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "sim/journey_tally.h"
#include "sim/pace_profile.h"
#include "sim/seeds_report.h"
#include "sim/sim_commands.h"

namespace game::sim {

struct JourneyJob {
  Pace pace;
  std::uint64_t seed;
};

struct JourneyBatch {
  std::vector<JourneyTally> by_pace;  // one tally per pace, as `pace_of` numbers them
  std::vector<std::string> failures;  // journeys whose process or result failed
};

// After each journey: its job, its own tally (null when it failed), how many are done of all.
using JourneyDone = std::function<void(const JourneyJob&, const JourneyTally*, int done, int total)>;

// What every journey of a batch is asked: how much of world 1 (0: all of it) at which
// relaxed-pace setting.
struct JourneyPlan {
  int last_world1_level = 0;
  int relaxed = 100;
};

// `total` journeys, job i being `job_of(i)` and counted in the tally of pace `pace_of(i)` of
// `paces`, `at_a_time` at once. Each one's tally is merged into its pace's as it ends.
JourneyBatch run_journeys(std::size_t total, const std::function<JourneyJob(std::size_t)>& job_of,
                          const std::function<std::size_t(std::size_t)>& pace_of, std::size_t paces, int at_a_time,
                          const JourneyPlan& plan, const JourneyDone& done = {});

int run_journey_seeds(const CampaignArgs& args, const SeedsRun& run, const std::vector<Pace>& paces,
                      std::ostream& out, std::ostream& err);

}  // namespace game::sim
