#pragma once
// An SVG line chart of the difficulty curve: the coin target and what each player earned,
// level by level, with axes and labels.
#include <string>
#include <vector>

#include "sim/level_result.h"

namespace game::sim {

std::string chart_svg(const std::vector<CampaignReport>& campaigns);

}  // namespace game::sim
