#pragma once
// A world played from a fresh install like a real player: levels in order, coins banked,
// upgrades bought between levels on the upgrade screen, a lost level tried again.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "sim/level_result.h"
#include "sim/level_tally.h"
#include "sim/pace_profile.h"

namespace game::sim {

struct CampaignOptions {
  int world = 1;  // 1-based
  int last_level = 0;  // 0 = the world's last level
  std::uint64_t seed = 1;
  Pace pace = Pace::Expert;
  int max_tries = 3;
  std::string save;  // SQLite save file to play on; empty: a fresh save in memory
  int relaxed = 100;  // the relaxed-pace setting the player chose, in percent
};

struct CampaignProgress {
  std::function<void(const CampaignRow&)> level_done;
};

struct CampaignOutcome {
  CampaignReport report;
  double game_seconds = 0;
  std::string error;  // the campaign could not go on (a level or screen failed to open)
};

CampaignOutcome run_campaign(const CampaignOptions& options, const CampaignProgress& progress);

// What a pace must achieve: the expert wins every level within its tries, the casual player
// at least nine levels in ten, the idle player nothing after level 2. Empty when it holds.
std::string campaign_problem(const CampaignReport& report, Pace pace);

// At a relaxed pace the casual player must win every level at its first try in at least 14 of
// 15 campaigns (the same share of any number). Empty when it holds.
std::string relaxed_pace_problem(const std::map<int, LevelTally>& casual_levels);

// Whether a world's campaign from a fresh install is held to those rules: a world open from the
// start, which a player starts that way. A player reaches a world for sale through the journey
// with the coins, gems and XP it brings, so its economy is checked there (campaign --world all).
bool checked_alone(int world);
constexpr const char* kCheckedOnTheJourney =
    "a fresh start of this world lacks what a player brings to it: its economy is checked on the journey "
    "(campaign --world all)";

}  // namespace game::sim
