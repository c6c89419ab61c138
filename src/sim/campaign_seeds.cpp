/*
 * Plays one campaign per seed and pace in parallel and folds the outcomes into a single report.
 * The run description is made first: it fixes the seeds, the build's version and the checksum of
 * the economy data, and goes into the report beside the summary. The campaigns share one flat
 * index, from which seed and pace are computed, and each outcome is printed and added as it
 * arrives. One campaign that ends in an error is enough to drop the report and return a failure.
 */
#include "sim/campaign_seeds.h"

#include <chrono>
#include <iomanip>

#include "platform/version.h"
#include "sim/campaign.h"
#include "sim/campaign_batch.h"
#include "sim/economy_checksum.h"
#include "sim/seeds_output.h"
#include "sim/sim_cli.h"

namespace game::sim {

namespace {

constexpr const char* kPrefix = "threetables-sim: ";

}  // namespace

std::optional<SeedsRun> seeds_run_of(const CampaignArgs& args, int world, std::string& problem) {
  SeedsRun run;
  run.world = world;
  run.pace = args.pace;
  run.last_level = args.last_level;
  run.relaxed = args.relaxed;
  // Both ranges start out equal; a shard narrows `seeds` only, so `whole` still tells which range
  // it was cut from.
  run.whole = run.seeds = *parse_seed_range(args.seeds, problem);
  if (!args.shard.empty()) {
    run.shard = parse_shard(args.shard, run.whole, problem);
    run.seeds = shard_seeds(run.whole, *run.shard);
  }
  run.version = engine::version_text();
  const auto checksum = economy_data_checksum(engine::Resources(), problem);
  if (!checksum) return std::nullopt;
  run.economy_data = *checksum;
  return run;
}

void print_seeds_start(std::ostream& out, const SeedsRun& run, std::size_t total, int at_a_time) {
  const bool journeys = run.world == 0;
  out << "== " << (journeys ? std::string("the whole game from the start scene") : "world " + std::to_string(run.world))
      << ", " << (run.shard ? shard_text(run) + " (" + seeds_text(run.seeds) + ")" : seeds_text(run.seeds))
      << (run.relaxed < 100 ? ", relaxed pace " + std::to_string(run.relaxed) + " %" : std::string()) << ": " << total
      << (journeys ? " journeys, " : " campaigns, ") << std::min<std::size_t>(static_cast<std::size_t>(at_a_time), total)
      << " at a time\n";
  out.flush();  // the processes start with a copy of what is not yet written
}

// The factor comes from the unrounded wall time, so it can differ from dividing the printed
// figures; the floor of 1e-9 keeps a zero time from dividing by zero.
void print_speed(std::ostream& out, double game_seconds, double wall_seconds) {
  out << std::fixed << std::setprecision(0) << "simulated " << game_seconds << " game seconds in "
      << std::setprecision(2) << wall_seconds << " wall seconds: " << std::setprecision(0)
      << game_seconds / std::max(wall_seconds, 1e-9) << "x\n";
}

int run_campaign_seeds(const CampaignArgs& args, const SeedsRun& run, const std::vector<Pace>& paces,
                       std::ostream& out, std::ostream& err) {
  const std::uint64_t per_pace = run.seeds.count();
  const std::size_t total = paces.size() * per_pace;
  // Index to campaign: all seeds of the first pace, then all of the next. With seeds 26-50 and
  // three paces, per_pace is 25, and index 30 gives pace 30 / 25 = 1 and seed 26 + 5 = 31.
  const auto campaign_of = [&](std::size_t i) {
    return CampaignOptions{run.world, args.last_level, run.seeds.first + i % per_pace, paces[i / per_pace], 3, {},
                           args.relaxed};
  };
  const int jobs = args.jobs > 0 ? args.jobs : default_jobs();
  print_seeds_start(out, run, total, jobs);

  const auto wall_start = std::chrono::steady_clock::now();
  CampaignSummary summary(run.world);
  for (Pace pace : paces) summary.pace_entry(pace_profile(pace).name);  // in the order asked, however they end
  double game_seconds = 0;
  bool stopped = false;
  std::size_t done = 0;
  stream_campaigns(total, campaign_of, jobs, [&](std::size_t i, CampaignOutcome outcome) {
    const CampaignOptions c = campaign_of(i);
    out << "[" << std::setw(3) << ++done << "/" << total << "] seed " << c.seed << ", " << pace_profile(c.pace).name
        << " player: ";
    if (!outcome.error.empty()) {
      out << "stopped\n";
      err << kPrefix << outcome.error << "\n";
      // Nothing of this campaign reaches the summary, and the flag makes the function return
      // before a report that lacks it is written.
      stopped = true;
      return;
    }
    int won = 0;
    for (const auto& row : outcome.report.rows) won += row.result.won ? 1 : 0;
    out << won << " of " << outcome.report.rows.size() << " levels won\n";
    out.flush();
    game_seconds += outcome.game_seconds;
    summary.add(outcome.report, c.pace);
  });
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
  if (stopped) return kExitFailed;

  const SeedsReport report{run, std::move(summary)};
  print_seeds_figures(out, report);
  // CampaignSummary::add() records no failures for such a world, so an empty list of failures
  // there does not mean that the campaigns passed.
  if (!checked_alone(run.world)) out << "not checked: " << kCheckedOnTheJourney << "\n";
  print_speed(out, game_seconds, wall);
  return finish_seeds(report, args.report, args.chart, out, err);
}

}  // namespace game::sim
