/*
 * Plays levels with a fully upgraded expert and collects the ones it cannot win within the allowed
 * tries. One driver is first built only to have the data loaded and judged; a refusal ends the
 * check before a level is played. After that each try gets its own driver, and the best try of a
 * level decides whether it is listed. The command turns the report into text and an exit code.
 */
#include "sim/data_check.h"

#include "economy/economy_data.h"
#include "sim/driver.h"
#include "sim/level_runner.h"
#include "sim/save_progress.h"
#include "sim/sim_cli.h"
#include "sim/upgrade_setup.h"
#include "sim/world_skills.h"
#include "worlds/world_facts.h"

namespace game::sim {

namespace {

// The levels to play: those asked for, or every level of every world the bot can play.
std::vector<std::pair<int, int>> levels_to_play(const DataCheckOptions& options) {
  if (!options.levels.empty()) return options.levels;
  std::vector<std::pair<int, int>> levels;
  for (const WorldFacts* world : all_worlds()) {
    if (!make_world_skills(world->table, pace_profile(Pace::Expert))) continue;
    for (int level = 1; level <= world->level_count; ++level) levels.emplace_back(world->table + 1, level);
  }
  return levels;
}

DriverOptions driver_options(const DataCheckOptions& options, std::uint64_t seed) {
  DriverOptions d;
  d.seed = seed;
  d.assets = options.assets;
  return d;
}

// The level played from a save that reached it, with every upgrade at its last step.
LevelResult play_upgraded(const DataCheckOptions& options, int world, int level, std::uint64_t seed,
                          std::string& error) {
  static const UpgradeLevels every_upgrade = parse_upgrade_setup("all").levels;
  Driver driver(driver_options(options, seed));
  // The save is prepared before the runner starts the level; as each try has a new driver, this is
  // done anew for each one.
  set_up_progress_for(driver.prefs(), world, level);
  apply_upgrade_levels(driver.prefs(), every_upgrade);
  return LevelRunner(driver).play({world, level, &pace_profile(Pace::Expert), seed}, {}, error);
}

// Compares the margin over the target, which ranks lost tries too: 90 of 100 (-10) beats 80 of 100
// (-20). On a tie the earlier try stays.
bool better(const LevelResult& a, const LevelResult& b) { return a.earned - a.target > b.earned - b.target; }

}  // namespace

DataCheckReport check_data(const DataCheckOptions& options, const std::function<void(const LevelResult&)>& level_done) {
  DataCheckReport report;
  {
    // The loader's verdict, with the kitchens' facts and the art that both programs check against.
    Driver driver(driver_options(options, 1));
    // Read only after the driver exists, because building it sets up the chosen assets and the
    // check of the pictures.
    if (const EconomyData& data = EconomyData::Current(); !data.ok()) {
      report.refused = data.error;
      return report;
    }
  }
  for (const auto& [world, level] : levels_to_play(options)) {
    LevelResult best;
    // At least one try, so `best` is always a played result. The attempt number doubles as the
    // seed, so a rerun uses the same seeds.
    for (int attempt = 1; attempt <= std::max(1, options.tries); ++attempt) {
      const LevelResult result = play_upgraded(options, world, level, static_cast<std::uint64_t>(attempt), report.error);
      // An error ends the whole check, not just this level; the report keeps what was counted so
      // far.
      if (!report.error.empty()) return report;
      if (attempt == 1 || better(result, best)) best = result;
      if (best.won) break;
    }
    ++report.levels_played;
    if (!best.won) report.unwinnable.push_back(best);
    if (level_done) level_done(best);
  }
  return report;
}

int run_check_data_command(const DataCheckOptions& options, std::ostream& out, std::ostream& err) {
  if (!options.assets.empty() && !std::filesystem::is_directory(options.assets)) {
    err << "threetables-sim: --assets " << options.assets.string() << " is not a folder\n";
    return kExitBadArguments;
  }
  const DataCheckReport report = check_data(options);
  if (!report.refused.empty()) {
    err << "threetables-sim: the level data is refused: " << report.refused << "\n";
    return kExitFailed;
  }
  if (!report.error.empty()) {
    err << "threetables-sim: " << report.error << "\n";
    return kExitFailed;
  }
  for (const LevelResult& r : report.unwinnable) {
    out << "world " << r.world << " level " << r.level << ": the expert with every upgrade cannot win it in "
        << options.tries << (options.tries == 1 ? " try" : " tries") << " (best: earned " << r.earned << " of "
        << r.target << ", served " << r.served << "/" << r.total << (r.decided ? "" : ", not finished") << ")\n";
  }
  out << "check-data: " << report.levels_played << " levels played with every upgrade, "
      << report.unwinnable.size() << " cannot be won\n";
  // Levels that cannot be won give the same exit code as refused data; only a bad folder has its
  // own.
  return report.passed() ? kExitDone : kExitFailed;
}

}  // namespace game::sim
