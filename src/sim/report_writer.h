#pragma once
// The campaign report as JSON or CSV, one row per level.
#include <optional>
#include <string>
#include <vector>

#include "sim/journey_tally.h"
#include "sim/level_result.h"

namespace game::sim {

enum class ReportFormat { Json, Csv };

// The format a report path asks for by its extension (.json or .csv), or nothing.
std::optional<ReportFormat> report_format_for(const std::string& path);

// One campaign per pace that was played, in the order played; a journey's adds its tally.
std::string report_json(const std::vector<CampaignReport>& campaigns, const JourneyTally* tally = nullptr);
std::string report_csv(const std::vector<CampaignReport>& campaigns);

}  // namespace game::sim
