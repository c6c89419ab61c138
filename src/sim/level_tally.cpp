/*
 * Adds campaign rows into a tally, or one tally into another; a row gives its earnings and stars
 * from the last try but most_pay from the first.
 */
#include "sim/level_tally.h"

#include <algorithm>

namespace game::sim {

void LevelTally::add(const CampaignRow& row) {
  ++runs;
  won_in_tries += row.result.won && row.tries <= kTriesPerLevel ? 1 : 0;
  won += row.result.won ? 1 : 0;
  won_at_first_try += row.result.won && row.tries == 1 ? 1 : 0;
  ++stars[static_cast<std::size_t>(std::clamp(row.result.stars, 0, 3))];
  tries.add(row.tries);
  earned.add(row.result.earned);
  // 0 means unknown and would drag the spread down.
  if (row.first_most_pay > 0) {
    most_pay.add(row.first_most_pay);
    kitchen_short += row.first_most_pay < row.result.target ? 1 : 0;
  }
  target = row.result.target;
}

void LevelTally::merge(const LevelTally& other) {
  runs += other.runs;
  won_in_tries += other.won_in_tries;
  won += other.won;
  won_at_first_try += other.won_at_first_try;
  for (std::size_t i = 0; i < stars.size(); ++i) stars[i] += other.stars[i];
  kitchen_short += other.kitchen_short;
  tries.merge(other.tries);
  earned.merge(other.earned);
  most_pay.merge(other.most_pay);
  // A tally without runs has no target to give, so it must not replace a known one.
  if (other.runs > 0) target = other.target;
}

}  // namespace game::sim
