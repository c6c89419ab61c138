#pragma once
// The whole game played from a fresh install through its menus, as a player does it: the
// start scene, the menu, world selection, each world's map, its levels in order with the
// upgrade screen between them, and a new world bought on the world-selection screen as soon
// as it can be afforded and is offered.
#include <cstdint>
#include <string>
#include <vector>

#include "sim/affordability.h"
#include "sim/campaign.h"
#include "sim/level_result.h"
#include "sim/pace_profile.h"

namespace game::sim {

struct JourneyOptions {
  std::uint64_t seed = 1;
  Pace pace = Pace::Expert;
  int max_tries = 2;       // plays of a level in a row (replays) before the player upgrades
  int max_visits = 5;      // such rounds before the player gives up on the level
  int last_world1_level = 0;  // 0 = every level of world 1
  int relaxed = 100;          // the relaxed-pace setting the player chose, in percent
};

struct JourneyOutcome {
  std::vector<CampaignReport> reports;  // one per world played, in order, with the worlds bought meanwhile
  std::vector<WorldPurchase> purchases;
  std::vector<StepRecord> affordability;  // every upgrade step of the worlds played
  ShopPurchases shop;                     // what was bought in the shop
  std::string stop_reason;  // why the journey ended before the last level of the last world
  bool stopped_as_asked = false;  // at the last level it was asked to play
  double game_seconds = 0;
  std::string error;  // a screen did not open or a button could not be pressed
};

struct JourneyProgress {
  std::function<void(int world, const CampaignRow&)> level_done;
  std::function<void(const WorldPurchase&)> world_bought;
};

// With the level data and art of `assets` (a folder like the shipped one; empty: the shipped).
JourneyOutcome run_journey(const JourneyOptions& options, const JourneyProgress& progress,
                           const std::string& assets = {});

// What a pace must achieve on the journey: the campaign's rules for each world played, and
// for the casual player world 2 bought within world 1's levels (when the journey was to play
// all `world1_levels` of them). Empty when all hold.
std::vector<std::string> journey_problems(const JourneyOutcome& outcome, Pace pace, int world1_levels);

}  // namespace game::sim
