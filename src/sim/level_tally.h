#pragma once
// What many plays of one level came to, as counts and sums that merge by adding up: how often
// it was played and won, with how many stars, and the spread of its tries and earnings.
#include <array>

#include "sim/level_result.h"
#include "sim/spread.h"

namespace game::sim {

// Tries of a level within which a win counts as the level's win, as in a world's campaign.
constexpr int kTriesPerLevel = 3;

struct LevelTally {
  int runs = 0;           // campaigns or journeys that played the level
  int won_in_tries = 0;   // won within kTriesPerLevel tries
  int won = 0;            // won at all
  int won_at_first_try = 0;
  std::array<int, 4> stars{};  // of the last try
  int kitchen_short = 0;       // plays whose kitchen could not pay the target at the first try
  Spread tries, earned, most_pay;  // most_pay: what the orders paid at most with the first try's kitchen
  int target = 0;

  void add(const CampaignRow& row);
  void merge(const LevelTally& other);
};

}  // namespace game::sim
