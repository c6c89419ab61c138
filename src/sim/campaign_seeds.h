#pragma once
// `campaign --seeds A-B [--shard K/N]`: one campaign per seed (of the shard) and pace, run in
// parallel processes and summed up as each ends, into one report per level and pace with the
// economy check applied to every campaign.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "sim/pace_profile.h"
#include "sim/seeds_report.h"
#include "sim/sim_commands.h"

namespace game::sim {

// What the arguments (already checked) ask to play over seeds, by this build on the economy
// data it reads; `world` 0 for the journey. Nothing, with why, when that data cannot be read.
std::optional<SeedsRun> seeds_run_of(const CampaignArgs& args, int world, std::string& problem);

// "== world 2, shard 2/4 of seeds 1-100 (seeds 26-50): 75 campaigns, 4 at a time" (of the
// whole game's journeys for world 0), flushed before the runs' processes start.
void print_seeds_start(std::ostream& out, const SeedsRun& run, std::size_t total, int at_a_time);
// "simulated 3437 game seconds in 0.11 wall seconds: 30367x"
void print_speed(std::ostream& out, double game_seconds, double wall_seconds);

int run_campaign_seeds(const CampaignArgs& args, const SeedsRun& run, const std::vector<Pace>& paces,
                       std::ostream& out, std::ostream& err);

}  // namespace game::sim
