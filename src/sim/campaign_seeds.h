#pragma once
// `campaign --seeds A-B`: one campaign per seed and pace, run in parallel processes, summed up
// into one report per level and pace, with the economy check applied to every campaign.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "sim/pace_profile.h"
#include "sim/sim_commands.h"

namespace game::sim {

struct SeedRange {
  std::uint64_t first = 1, last = 1;
  std::uint64_t count() const { return last - first + 1; }
};

constexpr std::uint64_t kMostSeeds = 10000;

// "A-B" with A <= B, or one seed "A"; a message naming what is wrong otherwise.
std::optional<SeedRange> parse_seed_range(const std::string& text, std::string& problem);

int run_campaign_seeds(const CampaignArgs& args, int world, const SeedRange& seeds, const std::vector<Pace>& paces,
                       std::ostream& out, std::ostream& err);

}  // namespace game::sim
