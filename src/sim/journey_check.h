#pragma once
// The economy check of the whole journey, over the tally of many journeys of one pace.
#include <string>
#include <vector>

#include "sim/journey_tally.h"

namespace game::sim {

struct JourneyTargets {
  double casual_win_share = 14.0 / 15.0;  // each level, within its tries
  double wall_drop = 0.15;                // below the mean of its neighbours
  double three_stars_low = 0.20, three_stars_high = 0.35;  // each world, casual
};

// What the tally of one pace fails; empty when all holds. Every journey must play every
// world to its last level and pass its own check (journey_problems); the expert wins every
// level within its tries; the casual player wins each level within its tries at the target
// share, no level falls more than the wall drop below its neighbours, each world's
// three-star share lies in its band, and every upgrade is beyond what the player would spend
// when its card unlocks and affordable within kAffordableWithinLevels levels (the later steps
// of a card are offered only once the one before is bought, so when is the player's choice;
// the report shows them). A share fails only when its
// whole 95 % interval lies on the wrong side, so a few seeds are judged as fairly as many.
std::vector<std::string> pace_tally_problems(const PaceTally& tally, const JourneyTargets& targets = {});

}  // namespace game::sim
