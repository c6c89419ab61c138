#pragma once
// The journey's figures as a person reads them: per world every level's wins and stars, each
// world's purchase, and when each upgrade step was offered, affordable and bought.
#include <ostream>

#include "sim/journey_tally.h"

namespace game::sim {

void print_pace_tally(std::ostream& out, const PaceTally& tally);
// Only the affordability table (after a single journey).
void print_affordability(std::ostream& out, const PaceTally& tally);

}  // namespace game::sim
