#pragma once
// What one played level came to, as the result dialog and the save show it.
#include <string>
#include <vector>

namespace game::sim {

struct LevelResult {
  int world = 1;  // 1-based, as the command line names it
  int level = 1;
  bool decided = false;  // the level reached its result before the time limit
  bool won = false;
  int target = 0;
  int earned = 0;  // tips included
  int tips = 0;
  int stars = 0;
  int served = 0;
  int total = 0;
  int most_pay = 0;  // what the orders pay at most with the kitchen as it is (every tip); 0: unknown
  double game_seconds = 0;
};

// One level of a campaign: the last try's result and what happened around it.
struct CampaignRow {
  LevelResult result;
  int tries = 0;
  int first_earned = 0;                      // on the first try
  int first_most_pay = 0;                    // the first try's most_pay
  int replays = 0;                           // of the level before, for coins, before it was won
  int coins_banked = 0;                      // saved coins after the level's last try
  int xp_level = 0;                          // the XP level then
  std::vector<std::string> upgrades_bought;  // bought before the level's first try
};

// A new world bought on the world-selection screen during a journey.
struct WorldPurchase {
  int world = 0;
  int in_world = 1;     // the world being played then
  int after_level = 0;  // its level won just before
  double game_minutes = 0;
};

struct CampaignReport {
  int world = 1;
  std::string pace;
  unsigned long long seed = 1;
  std::vector<CampaignRow> rows;
  std::vector<WorldPurchase> worlds_bought;  // while this world was played
};

}  // namespace game::sim
