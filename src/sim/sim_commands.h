#pragma once
// The two commands of threetables-sim, with their arguments already parsed.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "sim/pace_profile.h"

namespace game::sim {

struct PlayArgs {
  int world = 1;
  int level = 1;
  std::uint64_t seed = 1;
  std::string pace = "expert";
  std::string upgrades = "none";
  std::string save;
  bool trace = false;
  int relaxed = 100;  // the relaxed-pace setting, in percent: 100, 75 or 50
  bool without_dragging = false;  // the play-without-dragging setting: the bot clicks instead
};

struct CampaignArgs {
  std::string world = "1";  // a world number, or "all": the whole game through its menus
  int last_level = 0;  // 0 = the world's last level
  std::uint64_t seed = 1;
  std::string pace = "expert";  // or "all"
  std::string seeds;            // "A-B" or "A": many campaigns at once, one per seed and pace
  std::string shard;            // "K/N": play only shard K of N of `seeds`
  int jobs = 0;                 // campaigns at a time with `seeds`; 0 = the number of cores
  std::string report;
  std::string chart;
  int relaxed = 100;  // as for play
};

int run_play(const PlayArgs& args, std::ostream& out, std::ostream& err);
int run_campaign_command(const CampaignArgs& args, std::ostream& out, std::ostream& err);

}  // namespace game::sim
