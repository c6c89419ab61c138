#pragma once
// An SVG line chart of the difficulty curve: the coin target and what each player earned,
// level by level, with axes and labels.
#include <string>
#include <vector>

#include "sim/campaign_summary.h"
#include "sim/level_result.h"

namespace game::sim {

std::string chart_svg(const std::vector<CampaignReport>& campaigns);
// Over many seeds: the target, and per pace the mean earnings with a band from the least to
// the most any seed earned.
std::string spread_chart_svg(const CampaignSummary& summary);

}  // namespace game::sim
