#pragma once
// The "monkey" command of the simulator program: seeded random play on one scene with the
// game's invariants checked after every frame.
//   threetables-sim monkey --scene NAME [--world W --level N] [--minutes M] [--seed S]
// Exit codes: 0 clean, 1 an invariant broke, 2 an unknown scene, world or level.
#include "sim/monkey.h"

namespace CLI {
class App;
}

namespace game::sim {

inline constexpr int kMonkeyClean = 0;
inline constexpr int kMonkeyBroken = 1;
inline constexpr int kMonkeyBadRequest = 2;

// Runs the monkey and prints the seed, the number of actions and, on a failure, the
// invariant, the frame, the seed, the last actions and the command line that replays it.
int run_monkey_command(const MonkeyOptions& options);

// Adds the "monkey" subcommand to `app`; when it is chosen, parsing runs it and leaves its
// exit code in `exit_code`.
void add_monkey_subcommand(CLI::App& app, int& exit_code);

}  // namespace game::sim
