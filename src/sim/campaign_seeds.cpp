#include "sim/campaign_seeds.h"

#include <charconv>
#include <cmath>
#include <chrono>
#include <iomanip>

#include "sim/atomic_file.h"
#include "sim/campaign.h"
#include "sim/campaign_batch.h"
#include "sim/campaign_summary.h"
#include "sim/chart_writer.h"
#include "sim/report_writer.h"
#include "sim/sim_cli.h"

namespace game::sim {

namespace {

constexpr const char* kPrefix = "threetables-sim: ";

std::optional<std::uint64_t> whole_number(std::string_view text) {
  std::uint64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

int percent(double share) { return static_cast<int>(std::lround(share * 100)); }

void print_level(std::ostream& out, const LevelSummary& l) {
  out << "level " << std::setw(2) << l.level << ": target " << std::setw(4) << l.target << ", won " << l.wins.count
      << "/" << l.runs << " = " << std::setw(3) << percent(l.wins.value) << "% (95%: " << percent(l.wins.low) << "-"
      << percent(l.wins.high) << "%), stars";
  for (std::size_t s = 0; s < l.stars.size(); ++s) out << ' ' << s << ':' << l.stars[s].count;
  out << ", earned " << std::fixed << std::setprecision(0) << l.earned_mean << " (" << l.earned_min << "-"
      << l.earned_max << ")\n";
}

std::optional<std::string> write_outputs(const CampaignArgs& args, const CampaignSummary& summary) {
  if (!args.report.empty()) {
    const bool json = report_format_for(args.report) == ReportFormat::Json;
    if (auto p = write_file_atomically(args.report, json ? summary_json(summary) : summary_csv(summary))) return p;
  }
  if (!args.chart.empty())
    if (auto p = write_file_atomically(args.chart, spread_chart_svg(summary))) return p;
  return std::nullopt;
}

}  // namespace

std::optional<SeedRange> parse_seed_range(const std::string& text, std::string& problem) {
  const auto dash = text.find('-');
  const auto first = whole_number(std::string_view(text).substr(0, dash));
  const auto last = dash == std::string::npos ? first : whole_number(std::string_view(text).substr(dash + 1));
  if (!first || !last) {
    problem = "--seeds '" + text + "' must be a range of whole numbers A-B, such as 1-15";
    return std::nullopt;
  }
  if (*last < *first) {
    problem = "--seeds '" + text + "' runs backwards: the first seed must not be above the last";
    return std::nullopt;
  }
  if (*last - *first >= kMostSeeds) {
    problem = "--seeds '" + text + "' names more than " + std::to_string(kMostSeeds) + " seeds";
    return std::nullopt;
  }
  return SeedRange{*first, *last};
}

int run_campaign_seeds(const CampaignArgs& args, int world, const SeedRange& seeds, const std::vector<Pace>& paces,
                       std::ostream& out, std::ostream& err) {
  std::vector<CampaignOptions> campaigns;
  for (Pace pace : paces)
    for (std::uint64_t seed = seeds.first; seed <= seeds.last; ++seed)
      campaigns.push_back({world, args.last_level, seed, pace, 3, {}});
  const int jobs = args.jobs > 0 ? args.jobs : default_jobs();
  out << "== world " << world << ", seeds " << seeds.first << "-" << seeds.last << ": " << campaigns.size()
      << " campaigns, " << std::min<std::size_t>(static_cast<std::size_t>(jobs), campaigns.size()) << " at a time\n";
  out.flush();  // the campaigns' processes start with a copy of what is not yet written

  const auto wall_start = std::chrono::steady_clock::now();
  BatchProgress progress{[&out](const CampaignOptions& c, const CampaignOutcome& outcome, int done, int total) {
    int won = 0;
    for (const auto& row : outcome.report.rows) won += row.result.won ? 1 : 0;
    out << "[" << std::setw(3) << done << "/" << total << "] seed " << c.seed << ", " << pace_profile(c.pace).name
        << " player: ";
    if (outcome.error.empty()) out << won << " of " << outcome.report.rows.size() << " levels won\n";
    else out << "stopped\n";
    out.flush();
  }};
  std::vector<CampaignOutcome> outcomes = run_campaigns(campaigns, jobs, progress);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();

  std::vector<CampaignReport> reports;
  std::vector<std::string> problems;
  double game_seconds = 0;
  bool stopped = false;
  for (std::size_t i = 0; i < outcomes.size(); ++i) {
    CampaignOutcome& outcome = outcomes[i];
    if (!outcome.error.empty()) {
      err << kPrefix << outcome.error << "\n";
      stopped = true;
      continue;
    }
    game_seconds += outcome.game_seconds;
    if (auto problem = campaign_problem(outcome.report, campaigns[i].pace); !problem.empty())
      problems.push_back("seed " + std::to_string(campaigns[i].seed) + ": " + problem);
    reports.push_back(std::move(outcome.report));
  }
  if (stopped) return kExitFailed;

  const CampaignSummary summary = summarize(reports);
  for (const PaceSummary& pace : summary.paces) {
    out << "== " << pace.pace << " player over " << pace.seeds.size() << " seeds\n";
    for (const LevelSummary& level : pace.levels) print_level(out, level);
  }
  out << std::fixed << std::setprecision(0) << "simulated " << game_seconds << " game seconds in "
      << std::setprecision(2) << wall << " wall seconds: " << std::setprecision(0) << game_seconds / std::max(wall, 1e-9)
      << "x\n";
  if (auto p = write_outputs(args, summary)) {
    err << kPrefix << *p << "\n";
    return kExitFailed;
  }
  for (const auto& problem : problems) err << kPrefix << "economy check failed: " << problem << "\n";
  return problems.empty() ? kExitDone : kExitFailed;
}

}  // namespace game::sim
