#pragma once
// `campaign --world all --seeds A-B [--shard K/N]`: one journey of the whole game per seed (of
// the shard) and pace, run in parallel processes, each sending back the tally of its journey;
// the tallies are merged as they come into one report per pace and judged by the journey's
// economy check.
#include <ostream>
#include <vector>

#include "sim/pace_profile.h"
#include "sim/seeds_report.h"
#include "sim/sim_commands.h"

namespace game::sim {

int run_journey_seeds(const CampaignArgs& args, const SeedsRun& run, const std::vector<Pace>& paces,
                      std::ostream& out, std::ostream& err);

}  // namespace game::sim
