/*
 * Declares the subcommands with their options, parses the arguments straight into option structs,
 * then passes the chosen struct to the command that does the work and returns its exit code. The
 * add_ functions bind options by reference, so run_sim_cli keeps the structs as locals that
 * outlive both the parse and the dispatch. Until the parse has run, the structs hold only their
 * defaults.
 */
#include "sim/sim_cli.h"

#include <CLI/CLI.hpp>

#include "platform/version.h"
#include "sim/data_check.h"
#include "sim/merge_command.h"
#include "sim/monkey_command.h"
#include "sim/sim_commands.h"

namespace game::sim {

namespace {

// An option that is not given leaves the default of PlayArgs in place. The ranges of world and
// level and the name of the pace are not checked here: run_play does that and also answers with
// exit code 2.
void add_play(CLI::App& app, PlayArgs& args) {
  CLI::App* play = app.add_subcommand("play", "play one level with the bot");
  play->add_option("--world", args.world, "world number, from 1")->required();
  play->add_option("--level", args.level, "level number, from 1")->required();
  play->add_option("--seed", args.seed, "random seed of the game and the bot");
  play->add_option("--pace", args.pace, "expert, casual or idle");
  play->add_option("--upgrades", args.upgrades, "none, all, or a JSON file of upgrade key -> level");
  play->add_option("--save", args.save, "SQLite save file to play on (default: a fresh in-memory save)");
  play->add_flag("--trace", args.trace, "log every action of the bot");
  play->add_option("--relaxed", args.relaxed,
                   "play at a relaxed pace: the level clock and the customers at 100, 75 or 50 percent")
      ->check(CLI::IsMember({100, 75, 50}));
  play->add_flag("--without-dragging", args.without_dragging,
                 "play with the play-without-dragging setting: the bot moves things by a click on each end");
}

void add_campaign(CLI::App& app, CampaignArgs& args) {
  CLI::App* campaign = app.add_subcommand("campaign", "play a world from a fresh install and check the economy");
  // Kept as text because "all" is accepted beside the numbers; campaign_world turns it into a
  // number later.
  campaign->add_option("--world", args.world, "world number, from 1, or all: the whole game from the start scene")->required();
  CLI::Option* seed = campaign->add_option("--seed", args.seed, "random seed of the game and the bot");
  // The pointer to --seed is needed for the exclusion: one seed and a range of seeds together are
  // a parse error, so the command never has to choose between them.
  CLI::Option* seeds =
      campaign
          ->add_option("--seeds", args.seeds,
                       "a range of seeds A-B: one campaign (with --world all, journey) per seed and pace, in parallel")
          ->excludes(seed);
  // A shard is a part of a seed range, so the parser refuses --shard without --seeds.
  campaign
      ->add_option("--shard", args.shard,
                   "K/N: play only the K-th of N blocks of the seeds, for threetables-sim merge (needs --report .json)")
      ->needs(seeds);
  // A typed 0 is refused; the field's default of 0 stays reserved for the number of cores.
  campaign->add_option("--jobs", args.jobs, "with --seeds: campaigns at a time (default: the number of cores)")
      ->check(CLI::PositiveNumber);
  campaign->add_option("--pace", args.pace, "expert, casual, idle or all");
  campaign->add_option("--last-level", args.last_level,
                       "stop after this level (default: the world's last; with --world all, of world 1)");
  campaign->add_option("--report", args.report, "write a report (.json or .csv)");
  campaign->add_option("--chart", args.chart, "write an SVG chart of targets and earnings");
  campaign->add_option("--relaxed", args.relaxed,
                       "play at a relaxed pace (100, 75 or 50 percent); at 75 or 50 the casual player must win every "
                       "level at its first try in 14 of 15 campaigns (or journeys) over --seeds")
      ->check(CLI::IsMember({100, 75, 50}));
}

void add_merge(CLI::App& app, MergeArgs& args) {
  CLI::App* merge = app.add_subcommand(
      "merge", "merge the reports of campaigns over seeds (shards of one range) into one, and check the economy");
  // The name has no dashes, so the reports are given by position, as in `merge a.json b.json`.
  merge->add_option("reports", args.reports, "the JSON reports of campaign --seeds, such as its shards")->required();
  merge->add_option("--report", args.report, "write the merged report (.json, or .csv for a world)");
  merge->add_option("--chart", args.chart, "write an SVG chart of targets and earnings (a world's)");
}

void add_check_data(CLI::App& app, DataCheckOptions& options) {
  CLI::App* check = app.add_subcommand(
      "check-data", "play every level with the expert and every upgrade; name each level that cannot be won");
  check->add_option("--assets", options.assets,
                    "folder of EconomySheet.json, OrderCatalogue.json and XpRewards.json (default: the shipped ones)");
}

}  // namespace

int run_sim_cli(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CLI::App app{"threetables-sim: plays the game headless with a bot"};
  // Exactly one subcommand must be given. The dispatch at the end depends on this: whatever is not
  // one of the four names tested there must be campaign.
  app.require_subcommand(1);
  app.set_version_flag("--version", engine::version_line("threetables-sim"), "Print the version (and the commit) and exit");
  PlayArgs play;
  CampaignArgs campaign;
  add_play(app, play);
  add_campaign(app, campaign);
  MergeArgs merge;
  add_merge(app, merge);
  DataCheckOptions check_data;
  add_check_data(app, check_data);
  // The monkey subcommand gets no argument struct here, only this variable for its exit code,
  // which must therefore live until the dispatch reads it.
  int monkey_exit = kExitDone;
  add_monkey_subcommand(app, monkey_exit);
  // CLI11 reports help and version requests as exceptions derived from ParseError. Their handlers
  // must stand before the general one, or `--help` would print to the error stream and exit with
  // 2.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return kExitDone;
  } catch (const CLI::CallForAllHelp&) {
    out << app.help("", CLI::AppFormatMode::All);
    return kExitDone;
  } catch (const CLI::CallForVersion& version) {
    out << version.what() << "\n";
    return kExitDone;
  } catch (const CLI::ParseError& e) {
    err << "threetables-sim: " << e.what() << "\n";
    return kExitBadArguments;
  }
  // No command is started for monkey at this point; the code left in monkey_exit is simply handed
  // on.
  if (app.got_subcommand("monkey")) return monkey_exit;
  if (app.got_subcommand("play")) return run_play(play, out, err);
  if (app.got_subcommand("merge")) return run_merge_command(merge, out, err);
  if (app.got_subcommand("check-data")) return run_check_data_command(check_data, out, err);
  return run_campaign_command(campaign, out, err);
}

}  // namespace game::sim
