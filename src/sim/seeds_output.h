#pragma once
// What a run over seeds and a merge of its shards show, write and judge, in the same words:
// the figures per pace, the report (and a world's chart), and the economy check's verdict.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "sim/seeds_report.h"

namespace game::sim {

// What is wrong with writing the report (.json; a world's also .csv) and the chart (a
// world's only) to these paths, or nothing; `shard`: the report is a shard's.
std::optional<std::string> seeds_outputs_problem(bool journey, bool shard, const std::string& report_path,
                                                 const std::string& chart_path);

void print_seeds_figures(std::ostream& out, const SeedsReport& report);
// What the economy check finds, a line each: every failed campaign of a world; every figure
// of the journeys outside its target (journey_check.h).
std::vector<std::string> seeds_problems(const SeedsReport& report);

// After the figures: the files the paths name (none when empty), then the economy check.
// A shard is not judged on its own: its figures are judged with the others once merged.
// The exit code of the command.
int finish_seeds(const SeedsReport& report, const std::string& report_path, const std::string& chart_path,
                 std::ostream& out, std::ostream& err);

}  // namespace game::sim
