/*
 * Connects the command line to the monkey. Parsing fills a `MonkeyOptions`, and the subcommand's
 * callback runs the monkey with it, prints the summary and stores the exit code. A broken
 * invariant adds the failure details and a command line rebuilt from the same options.
 */
#include "sim/monkey_command.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>
#include <spdlog/fmt/fmt.h>

namespace game::sim {

namespace {

std::string replay_line(const MonkeyOptions& o) {
  std::string line = fmt::format("threetables-sim monkey --scene {} --world {} --level {} --minutes {} --seed {}",
                                 o.scene, o.world, o.level, o.minutes, o.seed);
  // Coins and gems below 0 mean the store's own amounts, so they are left out and the replay falls
  // back to the same default. An amount of 0 is a real request and is printed.
  if (o.coins >= 0) line += fmt::format(" --coins {}", o.coins);
  if (o.gems >= 0) line += fmt::format(" --gems {}", o.gems);
  if (o.upgraded) line += " --upgraded";
  if (o.mixed) line += " --mixed";
  // The option is repeated for each name, in quotes so that a name with spaces stays one argument.
  for (const std::string& name : o.skip_invariants) line += fmt::format(" --skip-invariant \"{}\"", name);
  return line;
}

void print_failure(const MonkeyOptions& options, const MonkeyReport& report) {
  // Needs a report whose `failure` is set; the caller checks that first.
  const InvariantFailure& f = *report.failure;
  std::printf("INVARIANT BROKEN: %s\n  %s\n  frame %llu, seed %llu\n  last actions:\n", f.invariant.c_str(),
              f.detail.c_str(), static_cast<unsigned long long>(f.frame), static_cast<unsigned long long>(report.seed));
  for (const std::string& line : report.last_actions) std::printf("    %s\n", line.c_str());
  std::printf("  replay: %s\n", replay_line(options).c_str());
}

}  // namespace

int run_monkey_command(const MonkeyOptions& options) {
  Monkey monkey(options);
  // Asked before `run`, so a bad request ends with its own exit code and no summary line.
  if (auto problem = monkey.problem()) {
    std::fprintf(stderr, "monkey: %s\n", problem->c_str());
    return kMonkeyBadRequest;
  }
  std::printf("monkey: scene %s, world %d, level %d, %g minutes, seed %llu\n", options.scene.c_str(), options.world,
              options.level, options.minutes, static_cast<unsigned long long>(options.seed));
  const MonkeyReport report = monkey.run();
  // The rate divides by game time, not by frames: 12 customers in 180 game seconds give 4.0 per
  // minute. The floor of one second avoids a division by zero when hardly any game time passed.
  std::printf("seed %llu: %zu actions (%zu by the bot) over %llu frames; scene started %d times, the game changed "
              "scenes %d times, %d results decided, %d customers served (%.1f per game minute)\n",
              static_cast<unsigned long long>(report.seed), report.actions, report.bot_moves,
              static_cast<unsigned long long>(report.frames), report.scene_starts, report.scene_changes,
              report.results_decided, report.customers_served,
              report.customers_served * 60.0 / std::max(report.game_seconds, 1.0));
  if (report.failure) {
    print_failure(options, report);
    return kMonkeyBroken;
  }
  std::puts("clean: every invariant held after every frame");
  return kMonkeyClean;
}

void add_monkey_subcommand(CLI::App& app, int& exit_code) {
  // Parsing writes into these options after this function has returned, so the callback shares
  // their ownership. `exit_code` is held by reference and must outlive the parsing.
  auto options = std::make_shared<MonkeyOptions>();
  CLI::App* monkey = app.add_subcommand("monkey", "seeded random play on one scene, invariants checked every frame");
  // Required, so the default scene in `MonkeyOptions` does not apply here; the other options keep
  // their defaults when not given.
  monkey->add_option("--scene", options->scene, "scene to play (a registered scene name)")->required();
  monkey->add_option("--world", options->world, "world of a level scene (1-3)");
  monkey->add_option("--level", options->level, "level of a level scene");
  monkey->add_option("--minutes", options->minutes, "minutes of play at 60 frames a second");
  monkey->add_option("--seed", options->seed, "seed of every random choice; the same seed replays the run");
  monkey->add_option("--coins", options->coins, "saved coins at the start (default: the store's)");
  monkey->add_option("--gems", options->gems, "saved gems at the start (default: the store's)");
  monkey->add_flag("--upgraded", options->upgraded, "start with every upgrade bought");
  monkey->add_flag("--mixed", options->mixed,
                   "on a level scene, interleave the expert bot's moves with the random input");
  monkey->add_option("--skip-invariant", options->skip_invariants,
                     "leave out an invariant by its name (a known fault tracked elsewhere); repeatable");
  monkey->callback([options, &exit_code] { exit_code = run_monkey_command(*options); });
}

}  // namespace game::sim
