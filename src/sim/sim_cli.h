#pragma once
// The command line of threetables-sim: `play` one level with the bot, play a whole `campaign`
// and check the economy, `check-data` that every level can be won, or the `monkey` run of
// random input. Exit codes: 0 done, 1 the bot could not finish or the check failed, 2 bad
// arguments.
#include <ostream>

namespace game::sim {

constexpr int kExitDone = 0;
constexpr int kExitFailed = 1;
constexpr int kExitBadArguments = 2;

int run_sim_cli(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace game::sim
