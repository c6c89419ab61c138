/*
 * Runs the play and campaign commands: check the arguments, play, print progress as it comes, then
 * write the files and choose the exit code. The validate_ functions return an empty string when
 * all is well, and the later code dereferences worlds and paces on the strength of that, so they
 * must run first. A campaign takes one of three paths: a journey through the whole game, many
 * seeds at once, or one world played once per pace. The journey and the single world both end in
 * finish_campaign.
 */
#include "sim/sim_commands.h"

#include "sim/sim_cli.h"

#include <chrono>
#include <iomanip>

#include "platform/save_lock.h"
#include "sim/atomic_file.h"
#include "sim/campaign.h"
#include "sim/campaign_seeds.h"
#include "sim/chart_writer.h"
#include "sim/driver.h"
#include "sim/journey.h"
#include "sim/journey_report.h"
#include "sim/journey_seeds.h"
#include "sim/journey_tally.h"
#include "sim/level_runner.h"
#include "sim/report_writer.h"
#include "sim/seeds_output.h"
#include "sim/save_progress.h"
#include "sim/upgrade_setup.h"
#include "sim/world_skills.h"
#include "state/preferences.h"
#include "worlds/world_facts.h"

namespace game::sim {

namespace {

constexpr const char* kPrefix = "threetables-sim: ";

std::string world_numbers() { return "worlds are 1 to " + std::to_string(world_count()); }

// Players count worlds from 1 while world_facts counts from 0, hence the `- 1` here and in the
// helpers below. An empty result means that the world exists.
std::string world_problem(int world) {
  if (world_facts(world - 1)) return {};
  return "unknown world " + std::to_string(world) + " (" + world_numbers() + ")";
}

// The world must already be known to exist, because its facts are dereferenced untested. With
// zero_means_last, 0 passes as well, which is the campaign's default; play passes false and so
// refuses level 0. In a world of 40 levels, 1 and 40 pass and 41 gives the message.
std::string level_problem(int world, int level, bool zero_means_last) {
  const int count = world_facts(world - 1)->level_count;
  if ((zero_means_last && level == 0) || (level >= 1 && level <= count)) return {};
  return "world " + std::to_string(world) + " has no level " + std::to_string(level) + " (levels are 1 to " +
         std::to_string(count) + ")";
}

// A pace that passes can be parsed again later without a test, except "all", which callers must
// handle before parse_pace.
std::string pace_problem(const std::string& pace, bool all_allowed) {
  if (parse_pace(pace) || (all_allowed && pace == "all")) return {};
  return "unknown pace '" + pace + "' (expert, casual" + (all_allowed ? ", idle or all)" : " or idle)");
}

// Builds the skills only to see whether there are any and drops them at once. The pace plays no
// part in the answer, so Expert stands for all of them.
std::string skills_problem(int world) {
  if (make_world_skills(world - 1, pace_profile(Pace::Expert))) return {};
  return "the bot cannot play world " + std::to_string(world) + " yet: it has no skills for that kitchen";
}

int bad_arguments(std::ostream& err, const std::string& message) {
  err << kPrefix << message << "\n";
  return kExitBadArguments;
}

// Joins the ids with plus signs: two ids `a` and `b` give "a + b", and an empty list gives an
// empty string.
std::string dishes(const std::vector<std::string>& ids) {
  std::string out;
  for (const auto& id : ids) out += (out.empty() ? "" : " + ") + id;
  return out;
}

// The width holds for this one number, but fixed notation and the single decimal stay set on the
// stream. 12.34 prints as "12.3" with three spaces before it, so the times line up.
void print_time(std::ostream& out, double seconds) {
  out << std::fixed << std::setprecision(1) << std::setw(7) << seconds << "s  ";
}

void print_result(std::ostream& out, const LevelResult& r) {
  // `decided` is tested before `won`, so a level that never ended shows as "not finished" and not
  // as a fail.
  out << "result: world " << r.world << " level " << r.level << ": earned " << r.earned << " (tips " << r.tips
      << "), target " << r.target << ", " << r.stars << (r.stars == 1 ? " star" : " stars") << ", served " << r.served
      << "/" << r.total << ", " << (!r.decided ? "not finished" : (r.won ? "win" : "fail")) << "\n";
}

// Reports the first problem found. The world comes before the level, since level_problem needs a
// valid world, and the save path is only tested when one was given.
std::string validate_play(const PlayArgs& args) {
  if (auto p = world_problem(args.world); !p.empty()) return p;
  if (auto p = level_problem(args.world, args.level, false); !p.empty()) return p;
  if (auto p = pace_problem(args.pace, false); !p.empty()) return p;
  if (!args.save.empty())
    if (auto p = check_writable(args.save)) return "save file: " + *p;
  return {};
}

// The campaign's world: a registered world's number, or 0 for "all".
std::optional<int> campaign_world(const std::string& text) {
  if (text == "all") return 0;
  // Compares text with text, so only the plain spelling of a number matches: "1" is accepted,
  // while "01" and "1x" are unknown worlds.
  for (const WorldFacts* world : all_worlds())
    if (text == std::to_string(world->table + 1)) return world->table + 1;
  return std::nullopt;
}

std::string validate_campaign(const CampaignArgs& args) {
  const std::optional<int> world = campaign_world(args.world);
  if (!world) return "unknown world '" + args.world + "' (" + world_numbers() + ", or all)";
  // For the whole game the last level belongs to world 1, so it is measured against that world's
  // count.
  if (auto p = level_problem(*world == 0 ? 1 : *world, args.last_level, true); !p.empty()) return p;
  if (auto p = pace_problem(args.pace, true); !p.empty()) return p;
  if (!args.seeds.empty()) {
    std::string problem;
    const auto seeds = parse_seed_range(args.seeds, problem);
    // The order of the tests matters: the shard is parsed against `*seeds`, which may only be read
    // once the range itself was understood. Either parser leaves its message in `problem`.
    if (!seeds || (!args.shard.empty() && !parse_shard(args.shard, *seeds, problem))) return problem;
    // Runs over seeds have their own rules for output files, so this returns before the checks for
    // a single run below.
    return seeds_outputs_problem(*world == 0, !args.shard.empty(), args.report, args.chart).value_or("");
  }
  if (!args.report.empty()) {
    // Checked before anything is played, so that a wrong ending or an unwritable path does not
    // cost a whole campaign.
    if (!report_format_for(args.report)) return "report file '" + args.report + "' must end in .json or .csv";
    if (auto p = check_writable(args.report)) return "report file: " + *p;
  }
  if (!args.chart.empty())
    if (auto p = check_writable(args.chart)) return "chart file: " + *p;
  return {};
}

// One line per level; the padded numbers keep the columns aligned from row to row. Replays and
// purchases are added only when there were some.
void print_row(std::ostream& out, const CampaignRow& row) {
  const LevelResult& r = row.result;
  out << "level " << std::setw(2) << r.level << ": target " << std::setw(4) << r.target << ", earned " << std::setw(4)
      << r.earned << ", " << r.stars << (r.stars == 1 ? " star, " : " stars, ") << row.tries
      << (row.tries == 1 ? " try, " : " tries, ") << "served " << r.served << "/" << r.total << ", coins "
      << row.coins_banked << ", XP level " << row.xp_level << (r.won ? "" : ", LOST");
  if (row.replays > 0) out << ", " << row.replays << " replays of the level before";
  if (!row.upgrades_bought.empty()) {
    out << ", bought";
    for (const auto& key : row.upgrades_bought) out << ' ' << key;
  }
  out << "\n";
}

// Returns nothing on success, otherwise the first problem. The report goes first, so when it fails
// the chart is not attempted. The tally, which may be null, goes into the JSON form only.
std::optional<std::string> write_outputs(const CampaignArgs& args, const std::vector<CampaignReport>& reports,
                                         const JourneyTally* tally) {
  if (!args.report.empty()) {
    const bool json = report_format_for(args.report) == ReportFormat::Json;
    if (auto p = write_file_atomically(args.report, json ? report_json(reports, tally) : report_csv(reports))) return p;
  }
  if (!args.chart.empty())
    if (auto p = write_file_atomically(args.chart, chart_svg(reports))) return p;
  return std::nullopt;
}

// A player can only choose an unlocked level. A fresh save is set up as if the levels
// before had been won; a given save must already have the level unlocked.
std::string open_level(Driver& driver, const PlayArgs& args) {
  if (args.save.empty()) {
    set_up_progress_for(driver.prefs(), args.world, args.level);
    return {};
  }
  const IntPref& unlocked = *world_facts(args.world - 1)->level_lock;
  // The level equal to the unlocked number is itself playable: with 5 unlocked, level 5 opens and
  // level 6 is refused.
  if (unlocked >= args.level) return {};
  return "level " + std::to_string(args.level) + " of world " + std::to_string(args.world) + " is locked in save '" +
         args.save + "' (unlocked up to level " + std::to_string(unlocked.get()) + ")";
}

}  // namespace

int run_play(const PlayArgs& args, std::ostream& out, std::ostream& err) {
  if (auto p = validate_play(args); !p.empty()) return bad_arguments(err, p);
  const UpgradeSetupResult upgrades = parse_upgrade_setup(args.upgrades);
  if (!upgrades.ok()) return bad_arguments(err, upgrades.error);
  // A world without skills is a valid request that the bot cannot meet, so it ends with the
  // failure code and not with the one for bad arguments.
  if (auto p = skills_problem(args.world); !p.empty()) {
    err << kPrefix << p << "\n";
    return kExitFailed;
  }
  // One program per save: two playing on one file would overwrite each other's progress.
  std::unique_ptr<engine::SaveLock> lock;
  if (!args.save.empty()) {
    std::string problem;
    // A null lock means the save could not be taken, and `problem` then says why.
    lock = engine::SaveLock::acquire(args.save, problem);
    if (!lock) return bad_arguments(err, problem);
  }
  // Created after the lock and therefore destroyed before it, so the save stays locked for as long
  // as the driver exists.
  Driver driver(DriverOptions{args.seed, args.save});
  if (auto p = driver.prefs().saving_problem(); !p.empty()) {
    err << kPrefix << p << "; nothing was played\n";
    return kExitFailed;
  }
  // Comes before the upgrades are applied, so a locked level is refused before this run changes
  // the upgrade levels in the save.
  if (auto p = open_level(driver, args); !p.empty()) return bad_arguments(err, p);
  apply_upgrade_levels(driver.prefs(), upgrades.levels);
  Preferences::assist_pace = args.relaxed;
  Preferences::play_without_dragging = args.without_dragging ? 1 : 0;
  LevelEvents events;
  events.served = [&out](double t, const std::vector<std::string>& ids) {
    print_time(out, t);
    out << "served " << dishes(ids) << "\n";
  };
  // Without --trace the action callback stays empty.
  if (args.trace)
    events.action = [&out](double t, const std::string& what) {
      print_time(out, t);
      out << "  " << what << "\n";
    };
  std::string error;
  // The pace was validated above, so the parsed value can be dereferenced. The same seed goes to
  // the driver and to the play.
  const LevelPlay play{args.world, args.level, &pace_profile(*parse_pace(args.pace)), args.seed};
  const LevelResult result = LevelRunner(driver).play(play, events, error);
  if (!error.empty()) {
    err << kPrefix << error << "\n";
    return kExitFailed;
  }
  print_result(out, result);
  // A result that did not reach the save is not a result the caller asked for.
  if (auto p = driver.prefs().saving_problem(); !p.empty()) {
    err << kPrefix << p << "; the result was not saved\n";
    return kExitFailed;
  }
  // A lost level still counts as done: the exit code tells whether the level reached an end, not
  // whether it was won.
  return result.decided ? kExitDone : kExitFailed;
}

namespace {

// The end of every campaign: its speed, its report files and the economy check's verdict.
int finish_campaign(const CampaignArgs& args, const std::vector<CampaignReport>& reports,
                    const std::vector<std::string>& problems, double game_seconds,
                    std::chrono::steady_clock::time_point wall_start, std::ostream& out, std::ostream& err,
                    const JourneyTally* tally = nullptr) {
  // The files are written before the verdict, so a failed economy check still leaves its report to
  // look at. A file that cannot be written returns first, and the problems are then not printed.
  print_speed(out, game_seconds, std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count());
  if (auto p = write_outputs(args, reports, tally)) {
    err << kPrefix << *p << "\n";
    return kExitFailed;
  }
  for (const auto& problem : problems) err << kPrefix << "economy check failed: " << problem << "\n";
  return problems.empty() ? kExitDone : kExitFailed;
}

void print_purchase(std::ostream& out, const WorldPurchase& p) {
  out << "bought world " << p.world << " on the world-selection screen after level " << p.after_level << " of world "
      << p.in_world << ", at " << std::fixed << std::setprecision(1) << p.game_minutes << " game minutes\n";
}

// The whole game from a fresh install through the menus, once per pace.
int run_journey_command(const CampaignArgs& args, std::ostream& out, std::ostream& err) {
  const std::vector<Pace> paces = args.pace == "all" ? all_paces() : std::vector<Pace>{*parse_pace(args.pace)};
  // A last level limits world 1 only. The resolved count is used for the checks and the tally,
  // while run_journey gets the raw value, where 0 means no limit was given.
  const int world1_levels = args.last_level > 0 ? args.last_level : world_facts(0)->level_count;
  std::vector<CampaignReport> reports;
  std::vector<std::string> problems;
  JourneyTally tally;
  double game_seconds = 0;
  const auto wall_start = std::chrono::steady_clock::now();
  for (Pace pace : paces) {
    out << "== the whole game from the start scene, " << pace_profile(pace).name << " player, seed " << args.seed << "\n";
    // No world has the number 0, so the first row of each pace prints a world heading; later rows
    // print one only when the world changes.
    int shown_world = 0;
    JourneyProgress progress;
    progress.level_done = [&out, &shown_world](int world, const CampaignRow& row) {
      if (world != shown_world) out << "-- world " << (shown_world = world) << "\n";
      print_row(out, row);
    };
    progress.world_bought = [&out](const WorldPurchase& p) { print_purchase(out, p); };
    const JourneyOptions options{
        .seed = args.seed, .pace = pace, .last_world1_level = args.last_level, .relaxed = args.relaxed};
    JourneyOutcome outcome = run_journey(options, progress);
    game_seconds += outcome.game_seconds;
    // An error ends the whole command, so no files are written, even for paces that were already
    // played.
    if (!outcome.error.empty()) {
      err << kPrefix << outcome.error << "\n";
      return kExitFailed;
    }
    // Stopping early is not a failure by itself; whether it counts as one is left to
    // journey_problems.
    if (!outcome.stop_reason.empty()) {
      out << "journey stopped: " << outcome.stop_reason << "\n";
    } else {
      out << "journey finished: every world played to its last level, at " << std::fixed << std::setprecision(1)
          << outcome.game_seconds / 60 << " game minutes\n";
    }
    for (const auto& problem : journey_problems(outcome, pace, world1_levels))
      problems.push_back(std::string(pace_profile(pace).name) + ": " + problem);
    // This pace gets a tally of its own so that front() is its entry and only its affordability is
    // printed; then it joins the total that goes into the report.
    JourneyTally one;
    one.add(outcome, pace, args.seed, world1_levels);
    print_affordability(out, one.paces().front());
    tally.merge(one);
    // The reports are moved out last, because the checks and the tally above still read the
    // outcome.
    for (auto& report : outcome.reports) reports.push_back(std::move(report));
  }
  return finish_campaign(args, reports, problems, game_seconds, wall_start, out, err, &tally);
}

}  // namespace

int run_campaign_command(const CampaignArgs& args, std::ostream& out, std::ostream& err) {
  if (auto p = validate_campaign(args); !p.empty()) return bad_arguments(err, p);
  const int world = *campaign_world(args.world);
  const std::vector<Pace> paces = args.pace == "all" ? all_paces() : std::vector<Pace>{*parse_pace(args.pace)};
  // World 0 stands for the whole game. With seeds it carries on below instead, past the skills
  // test, which needs a real world number.
  if (world == 0 && args.seeds.empty()) return run_journey_command(args, out, err);
  if (world != 0)
    if (auto p = skills_problem(world); !p.empty()) {
      err << kPrefix << p << "\n";
      return kExitFailed;
    }
  if (!args.seeds.empty()) {
    std::string problem;
    const std::optional<SeedsRun> run = seeds_run_of(args, world, problem);
    // Failing to set up the run over seeds gives the failure code, since the arguments themselves
    // have already passed.
    if (!run) {
      err << kPrefix << problem << "; nothing was played\n";
      return kExitFailed;
    }
    return world == 0 ? run_journey_seeds(args, *run, paces, out, err) : run_campaign_seeds(args, *run, paces, out, err);
  }
  std::vector<CampaignReport> reports;
  std::vector<std::string> problems;
  double game_seconds = 0;
  const auto wall_start = std::chrono::steady_clock::now();
  for (Pace pace : paces) {
    out << "== world " << world << ", " << pace_profile(pace).name << " player, seed " << args.seed
        << (args.relaxed < 100 ? ", relaxed pace " + std::to_string(args.relaxed) + " %" : std::string()) << "\n";
    CampaignProgress progress{[&out](const CampaignRow& row) { print_row(out, row); }};
    // The options are filled in by position, so a change to the order of that struct's fields must
    // be repeated here.
    CampaignOutcome outcome = run_campaign({world, args.last_level, args.seed, pace, 3, {}, args.relaxed}, progress);
    game_seconds += outcome.game_seconds;
    if (!outcome.error.empty()) {
      err << kPrefix << outcome.error << "\n";
      return kExitFailed;
    }
    // The verdict counts only for worlds that can be judged alone. For the others it is dropped,
    // and the note after the loop tells the reader so.
    if (auto problem = campaign_problem(outcome.report, pace); !problem.empty() && checked_alone(world))
      problems.push_back(problem);
    reports.push_back(std::move(outcome.report));
  }
  if (!checked_alone(world)) out << "not checked: " << kCheckedOnTheJourney << "\n";
  return finish_campaign(args, reports, problems, game_seconds, wall_start, out, err);
}

}  // namespace game::sim
