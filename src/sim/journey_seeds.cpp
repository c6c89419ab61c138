/*
 * Plays many journeys in separate processes and joins their results. `run_journey_seeds` numbers
 * the jobs pace by pace and hands them to `run_journeys`, where each worker plays one journey and
 * sends its tally back as JSON text. The parent reads that text, reports progress and merges the
 * tally into the one of its pace. Figures are printed and judged only when every journey came back
 * readable.
 */
#include "sim/journey_seeds.h"

#include <chrono>
#include <iomanip>

#include "sim/campaign_seeds.h"
#include "sim/journey.h"
#include "sim/journey_tally.h"
#include "sim/process_pool.h"
#include "sim/seeds_output.h"
#include "sim/sim_cli.h"
#include "worlds/world_facts.h"

namespace game::sim {

namespace {

constexpr const char* kPrefix = "threetables-sim: ";

// A line for the tally of one journey.
void print_progress(std::ostream& out, const JourneyJob& job, const JourneyTally& tally, int done, int total) {
  out << "[" << std::setw(3) << done << "/" << total << "] seed " << job.seed << ", " << pace_profile(job.pace).name
      << " player: ";
  // Needs a tally with at least one pace; `run_journeys` rejects empty ones before it calls back.
  const PaceTally& pace = tally.paces().front();
  int levels = 0;
  for (const auto& [world, w] : pace.worlds) levels += static_cast<int>(w.levels.size());
  // A single journey leaves at most one note, so the first is enough.
  const std::string error = pace.notes.empty() ? "" : pace.notes.front().error;
  if (!error.empty()) out << "failed: " << error << "\n";
  else if (!pace.stop_reasons.empty())
    out << levels << " levels, " << (pace.finished ? "" : "stopped: ") << pace.stop_reasons.begin()->first << "\n";
  else out << "all " << levels << " levels\n";
  // Shows each line at once even when the output is buffered, as in a pipe or a file.
  out.flush();
}

}  // namespace

JourneyBatch run_journeys(std::size_t total, const std::function<JourneyJob(std::size_t)>& job_of,
                          const std::function<std::size_t(std::size_t)>& pace_of, std::size_t paces, int at_a_time,
                          const JourneyPlan& plan, const JourneyDone& done) {
  // The journey check needs a real number of levels, so 0 is replaced by the full count of world
  // 1.
  const int world1_levels = plan.last_world1_level > 0 ? plan.last_world1_level : world_facts(0)->level_count;
  JourneyBatch batch;
  batch.by_pace.resize(paces);  // merged as they end, the paces in the order asked
  int finished = 0;
  ProcessJobs work;
  work.count = total;
  work.at_a_time = at_a_time;
  // A worker's changes to memory do not reach the parent, so everything it found must be in the
  // returned text.
  work.work = [&](std::size_t i) {
    const JourneyJob job = job_of(i);
    JourneyTally one;
    const JourneyOptions options{
        .seed = job.seed, .pace = job.pace, .last_world1_level = plan.last_world1_level, .relaxed = plan.relaxed};
    one.add(run_journey(options, {}), job.pace, job.seed, world1_levels);
    return one.to_json();
  };
  // Calls `job_of` again for the same index, so that function must give the same job each time.
  work.done = [&](std::size_t i, std::string text, const std::string& problem) {
    const JourneyJob job = job_of(i);
    JourneyTally one;
    std::string error;
    // Failed journeys count too, so the progress still reaches the total.
    ++finished;
    // The order matters: the text is parsed only when the process itself reported no problem.
    if (!problem.empty() || !JourneyTally::from_json(text, one, error) || one.paces().empty()) {
      batch.failures.push_back("journey of seed " + std::to_string(job.seed) + ", " + pace_profile(job.pace).name +
                               " player: " + (problem.empty() ? "its result could not be read: " + error : problem));
      if (done) done(job, nullptr, finished, static_cast<int>(total));
      return;
    }
    if (done) done(job, &one, finished, static_cast<int>(total));
    batch.by_pace[pace_of(i)].merge(one);
  };
  // The lambdas refer to local variables, so they must not be used after this function returns.
  run_in_processes(work);
  return batch;
}

int run_journey_seeds(const CampaignArgs& args, const SeedsRun& run, const std::vector<Pace>& paces,
                      std::ostream& out, std::ostream& err) {
  const std::uint64_t per_pace = run.seeds.count();
  // With 10 seeds from 1 on, job 13 is the second pace (13 / 10 = 1) and seed 1 + 3 = 4.
  const auto job_of = [&](std::size_t i) { return JourneyJob{paces[i / per_pace], run.seeds.first + i % per_pace}; };
  const std::size_t total = paces.size() * per_pace;
  const int at_a_time = args.jobs > 0 ? args.jobs : default_jobs();
  print_seeds_start(out, run, total, at_a_time);

  const auto wall_start = std::chrono::steady_clock::now();
  const JourneyBatch batch = run_journeys(
      total, job_of, [per_pace](std::size_t i) { return i / per_pace; }, paces.size(), at_a_time,
      {args.last_level, run.relaxed},
      [&out](const JourneyJob& job, const JourneyTally* one, int done, int all) {
        if (one) return print_progress(out, job, *one, done, all);
        out << "[" << std::setw(3) << done << "/" << all << "] journey of seed " << job.seed << ", "
            << pace_profile(job.pace).name << " player: failed\n";
      });
  JourneyTally tally;
  // Merging in the order asked also fixes the order of the paces in the report.
  for (const JourneyTally& one : batch.by_pace) tally.merge(one);
  const std::vector<std::string>& failures = batch.failures;
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
  for (const std::string& f : failures) err << kPrefix << f << "\n";
  // One failure ends the run here, so no figures appear that cover fewer journeys than asked.
  if (!failures.empty()) return kExitFailed;

  // The tally is moved away, so from here on it is read through `report.figures`.
  const SeedsReport report{run, std::move(tally)};
  print_seeds_figures(out, report);
  double game_seconds = 0;
  for (const PaceTally& pace : std::get<JourneyTally>(report.figures).paces()) game_seconds += pace.game_seconds;
  print_speed(out, game_seconds, wall);
  return finish_seeds(report, args.report, {}, out, err);
}

}  // namespace game::sim
