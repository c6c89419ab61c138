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
  // Of the upgrades offered, the share that must be beyond what the player would spend when
  // offered (in most journeys). The first upgrades of a restaurant meet the bank brought from
  // the one before, and one that is cheaper than those still open meets a bank saved for them.
  double upgrades_beyond_the_bank = 0.45;
  // At a relaxed pace (the assist setting) the player earns more stars and sooner: the
  // three-star band and the affordability of the upgrades are the full pace's, not asked then.
  bool relaxed = false;
};

// What the tally of one pace fails; empty when all holds. Every journey must play every
// world to its last level and pass its own check (journey_problems); the expert wins every
// level within its tries; the casual player wins each level within its tries at the target
// share, no level asks more than the orders pay with the kitchen the player had (an upgrade it
// could not afford), no level falls more than the wall drop below its neighbours, each world's
// three-star share lies in its band, every upgrade is affordable within
// kAffordableWithinLevels levels of its card's unlock, and enough of them are beyond what the
// player would spend when they unlock (the later steps of a card are offered only once the one
// before is bought, so when is the player's choice; the report shows them). A share fails only when its
// whole 95 % interval lies on the wrong side, so a few seeds are judged as fairly as many.
std::vector<std::string> pace_tally_problems(const PaceTally& tally, const JourneyTargets& targets = {});

}  // namespace game::sim
