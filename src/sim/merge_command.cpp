/*
 * Reads the given reports, merges them and treats the merged one like a run's own: its figures are
 * shown, and finish_seeds gets the output paths and gives the exit code. What stops the merge is
 * told on err, and no figures are printed then.
 */
#include "sim/merge_command.h"

#include <fstream>
#include <sstream>

#include "sim/seeds_output.h"
#include "sim/seeds_report.h"
#include "sim/sim_cli.h"

namespace game::sim {

namespace {

constexpr const char* kPrefix = "threetables-sim: ";

// The merge of every report, or nothing when one cannot be read or they do not merge (all
// that stops it is said).
std::optional<SeedsReport> merged(const std::vector<std::string>& paths, std::ostream& err) {
  SeedsMerge merge;
  bool unread = false;
  for (const std::string& path : paths) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    SeedsReport report;
    std::string problem;
    if (!in) problem = "cannot be read";
    else if (read_seeds_report(text.str(), report, problem)) merge.add(path, std::move(report));
    // A bad report does not end the loop, so one call names every path that could not be read.
    if (!problem.empty()) {
      err << kPrefix << path << ": " << problem << "\n";
      unread = true;
    }
  }
  std::optional<SeedsReport> result = merge.result();
  for (const std::string& p : merge.problems()) err << kPrefix << p << "\n";
  // Even if the rest merged, the result would silently stand for fewer reports than were asked
  // for.
  if (unread) return std::nullopt;
  return result;
}

}  // namespace

int run_merge_command(const MergeArgs& args, std::ostream& out, std::ostream& err) {
  const std::optional<SeedsReport> report = merged(args.reports, err);
  if (!report) {
    err << kPrefix << "nothing was merged\n";
    return kExitBadArguments;
  }
  // Asked before anything is printed, so outputs that cannot be written as asked end the command
  // without figures.
  if (auto p = seeds_outputs_problem(report->journey(), false, args.report, args.chart)) {
    err << kPrefix << *p << "\n";
    return kExitBadArguments;
  }
  const SeedsRun& run = report->run;
  out << "== " << args.reports.size() << (args.reports.size() == 1 ? " report" : " reports") << " merged: "
      << (run.world == 0 ? std::string("the whole game") : "world " + std::to_string(run.world)) << ", "
      << seeds_text(run.seeds) << ", pace " << run.pace << "\n";
  print_seeds_figures(out, *report);
  return finish_seeds(*report, args.report, args.chart, out, err);
}

}  // namespace game::sim
