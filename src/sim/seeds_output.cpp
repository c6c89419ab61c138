/*
 * Checks the output paths of a run over seeds, prints its figures, and at the end writes the files
 * and judges the economy. The figures are a variant, either one world's campaigns or journeys, and
 * the steps branch on which it holds. finish_seeds needs paths that seeds_outputs_problem has
 * accepted, since it takes the one-world figures for CSV and charts without testing for them.
 */
#include "sim/seeds_output.h"

#include <cmath>
#include <iomanip>

#include "sim/atomic_file.h"
#include "sim/campaign.h"
#include "sim/chart_writer.h"
#include "sim/journey_check.h"
#include "sim/journey_report.h"
#include "sim/report_writer.h"
#include "sim/sim_cli.h"

namespace game::sim {

namespace {

constexpr const char* kPrefix = "threetables-sim: ";

// Rounds to the nearest whole: 0.125 gives 13, where a plain cast would give 12.
int percent(double share) { return static_cast<int>(std::lround(share * 100)); }

void print_level(std::ostream& out, int level, const LevelTally& l) {
  const Share wins = share_of(l.won, l.runs);
  out << "level " << std::setw(2) << level << ": target " << std::setw(4) << l.target << ", won " << l.won << "/"
      << l.runs << " = " << std::setw(3) << percent(wins.value) << "% (95%: " << percent(wins.low) << "-"
      << percent(wins.high) << "%), stars";
  // The index goes before its count, so a stars[3] of 12 shows as "3:12".
  for (std::size_t s = 0; s < l.stars.size(); ++s) out << ' ' << s << ':' << l.stars[s];
  // Unlike setw, fixed and setprecision stay set on the stream after this line.
  out << ", earned " << std::fixed << std::setprecision(0) << l.earned.mean() << " (" << l.earned.least << "-"
      << l.earned.most << ")\n";
}

}  // namespace

// Gives only the first problem found. The rules on a path's form come before check_writable is
// asked about it.
std::optional<std::string> seeds_outputs_problem(bool journey, bool shard, const std::string& report_path,
                                                 const std::string& chart_path) {
  if (!report_path.empty()) {
    const auto format = report_format_for(report_path);
    if (!format) return "report file '" + report_path + "' must end in .json or .csv";
    // finish_seeds takes CSV from a CampaignSummary, which a journey does not hold.
    if (journey && format != ReportFormat::Json)
      return "report file '" + report_path + "': the journey over seeds writes its tally as .json";
    // read_seeds_report parses JSON only, so a CSV shard could not be merged.
    if (shard && format != ReportFormat::Json)
      return "report file '" + report_path + "': a shard writes its counts as .json, for the merge";
    if (auto p = check_writable(report_path)) return "report file: " + *p;
  } else if (shard) {
    // The report is the only way a shard's figures reach the merge.
    return "--shard plays part of the seeds for a merge: give --report FILE.json";
  }
  if (!chart_path.empty()) {
    // The chart is drawn from a CampaignSummary; std::get would throw on a journey's figures.
    if (journey) return "--chart draws one world's campaigns; the journey over seeds has none";
    if (auto p = check_writable(chart_path)) return "chart file: " + *p;
  }
  return std::nullopt;
}

void print_seeds_figures(std::ostream& out, const SeedsReport& report) {
  if (const auto* tally = std::get_if<JourneyTally>(&report.figures)) {
    for (const PaceTally& pace : tally->paces()) print_pace_tally(out, pace);
    return;
  }
  for (const PaceSummary& pace : std::get<CampaignSummary>(report.figures).paces()) {
    out << "== " << pace.pace << " player over " << pace.campaigns << " seeds\n";
    for (const auto& [level, l] : pace.levels) print_level(out, level, l);
  }
}

std::vector<std::string> seeds_problems(const SeedsReport& report) {
  const auto* tally = std::get_if<JourneyTally>(&report.figures);
  if (!tally) {
    const auto& summary = std::get<CampaignSummary>(report.figures);
    std::vector<std::string> problems = summary.problems();
    // The relaxed-pace check applies only to a setting below 100 percent, and then only to the
    // pace named by the Casual profile.
    if (report.run.relaxed < 100)
      for (const PaceSummary& pace : summary.paces())
        if (pace.pace == pace_profile(Pace::Casual).name)
          if (auto p = relaxed_pace_problem(pace.levels); !p.empty()) problems.push_back(p);
    return problems;
  }
  std::vector<std::string> problems;
  for (const PaceTally& pace : tally->paces()) {
    JourneyTargets targets;
    targets.relaxed = report.run.relaxed < 100;
    for (const std::string& p : pace_tally_problems(pace, targets)) problems.push_back(pace.pace + ": " + p);
    // Journeys keep their levels per world, so the check runs once for each world and its message
    // starts with the world's number.
    if (report.run.relaxed < 100 && pace.pace == pace_profile(Pace::Casual).name)
      for (const auto& [world, w] : pace.worlds)
        if (auto p = relaxed_pace_problem(w.levels); !p.empty())
          problems.push_back("world " + std::to_string(world) + ": " + p);
  }
  return problems;
}

int finish_seeds(const SeedsReport& report, const std::string& report_path, const std::string& chart_path,
                 std::ostream& out, std::ostream& err) {
  // Holds the first write that failed. After a failed report the chart is not tried, and the
  // economy is not judged.
  std::optional<std::string> unwritten;
  if (!report_path.empty()) {
    const auto* summary = std::get_if<CampaignSummary>(&report.figures);
    const bool csv = report_format_for(report_path) == ReportFormat::Csv;
    unwritten = write_file_atomically(report_path, csv ? summary->csv() : seeds_report_json(report));
  }
  if (!unwritten && !chart_path.empty())
    unwritten = write_file_atomically(chart_path, spread_chart_svg(std::get<CampaignSummary>(report.figures)));
  if (unwritten) {
    err << kPrefix << *unwritten << "\n";
    return kExitFailed;
  }
  // Returns before the judgement, so a shard's exit code tells only whether its files were
  // written. SeedsMerge clears the shard of a merged report, which therefore goes on to the check
  // below.
  if (report.run.shard) {
    out << "shard " << report.run.shard->index << "/" << report.run.shard->count
        << ": the economy check judges the shards together once they are merged\n";
    return kExitDone;
  }
  const std::vector<std::string> problems = seeds_problems(report);
  for (const auto& problem : problems) err << kPrefix << "economy check failed: " << problem << "\n";
  return problems.empty() ? kExitDone : kExitFailed;
}

}  // namespace game::sim
