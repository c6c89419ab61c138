#include "sim/journey_seeds.h"

#include <chrono>
#include <iomanip>

#include "sim/atomic_file.h"
#include "sim/journey.h"
#include "sim/journey_check.h"
#include "sim/journey_report.h"
#include "sim/journey_tally.h"
#include "sim/process_pool.h"
#include "sim/sim_cli.h"
#include "worlds/world_facts.h"

namespace game::sim {

namespace {

constexpr const char* kPrefix = "threetables-sim: ";

struct JourneyJob {
  Pace pace;
  std::uint64_t seed;
};

void print_progress(std::ostream& out, const JourneyJob& job, const JourneyTally& tally, int done, int total) {
  out << "[" << std::setw(3) << done << "/" << total << "] seed " << job.seed << ", " << pace_profile(job.pace).name
      << " player: ";
  const PaceTally& pace = tally.paces().front();
  const JourneyNote& note = pace.notes.front();
  int levels = 0;
  for (const auto& [world, w] : pace.worlds) levels += static_cast<int>(w.levels.size());
  if (!note.error.empty()) out << "failed: " << note.error << "\n";
  else if (!note.stop_reason.empty()) out << levels << " levels, " << (note.finished ? "" : "stopped: ") << note.stop_reason << "\n";
  else out << "all " << levels << " levels\n";
  out.flush();
}

}  // namespace

int run_journey_seeds(const CampaignArgs& args, const SeedRange& seeds, const std::vector<Pace>& paces,
                      std::ostream& out, std::ostream& err) {
  std::vector<JourneyJob> jobs;
  for (Pace pace : paces)
    for (std::uint64_t seed = seeds.first; seed <= seeds.last; ++seed) jobs.push_back({pace, seed});
  const int at_a_time = args.jobs > 0 ? args.jobs : default_jobs();
  const int world1_levels = args.last_level > 0 ? args.last_level : world_facts(0)->level_count;
  out << "== the whole game from the start scene, seeds " << seeds.first << "-" << seeds.last << ": " << jobs.size()
      << " journeys, " << std::min<std::size_t>(static_cast<std::size_t>(at_a_time), jobs.size()) << " at a time\n";
  out.flush();  // the journeys' processes start with a copy of what is not yet written

  const auto wall_start = std::chrono::steady_clock::now();
  std::vector<JourneyTally> tallies(jobs.size());  // merged in the order asked, however they finished
  std::vector<std::string> failures;
  int done = 0;
  ProcessJobs work;
  work.count = jobs.size();
  work.at_a_time = at_a_time;
  work.work = [&](std::size_t i) {
    const JourneyJob& job = jobs[i];
    JourneyTally one;
    one.add(run_journey({.seed = job.seed, .pace = job.pace, .last_world1_level = args.last_level}, {}), job.pace,
            job.seed, world1_levels);
    return one.to_json();
  };
  work.done = [&](std::size_t i, std::string text, const std::string& problem) {
    const JourneyJob& job = jobs[i];
    const std::string which = "journey of seed " + std::to_string(job.seed) + ", " + pace_profile(job.pace).name + " player";
    JourneyTally one;
    std::string error;
    ++done;
    if (!problem.empty() || !JourneyTally::from_json(text, one, error) || one.paces().empty()) {
      failures.push_back(which + ": " + (problem.empty() ? "its result could not be read: " + error : problem));
      out << "[" << std::setw(3) << done << "/" << jobs.size() << "] " << which << ": failed\n";
      return;
    }
    print_progress(out, job, one, done, static_cast<int>(jobs.size()));
    tallies[i] = std::move(one);
  };
  run_in_processes(work);
  JourneyTally tally;
  for (const JourneyTally& one : tallies) tally.merge(one);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
  for (const std::string& f : failures) err << kPrefix << f << "\n";
  if (!failures.empty()) return kExitFailed;

  std::vector<std::string> problems;
  double game_seconds = 0;
  for (const PaceTally& pace : tally.paces()) {
    print_pace_tally(out, pace);
    game_seconds += pace.game_seconds;
    for (const std::string& p : pace_tally_problems(pace)) problems.push_back(pace.pace + ": " + p);
  }
  out << std::fixed << std::setprecision(0) << "simulated " << game_seconds << " game seconds in "
      << std::setprecision(2) << wall << " wall seconds: " << std::setprecision(0) << game_seconds / std::max(wall, 1e-9)
      << "x\n";
  if (!args.report.empty())
    if (auto p = write_file_atomically(args.report, tally.to_json())) {
      err << kPrefix << *p << "\n";
      return kExitFailed;
    }
  for (const auto& problem : problems) err << kPrefix << "economy check failed: " << problem << "\n";
  return problems.empty() ? kExitDone : kExitFailed;
}

}  // namespace game::sim
