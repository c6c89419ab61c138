#pragma once
// `campaign --world all --seeds A-B`: one journey of the whole game per seed and pace, run in
// parallel processes, each sending back the tally of its journey; the tallies are merged into
// one report per pace and judged by the journey's economy check.
#include <ostream>
#include <vector>

#include "sim/campaign_seeds.h"
#include "sim/pace_profile.h"
#include "sim/sim_commands.h"

namespace game::sim {

int run_journey_seeds(const CampaignArgs& args, const SeedRange& seeds, const std::vector<Pace>& paces,
                      std::ostream& out, std::ostream& err);

}  // namespace game::sim
