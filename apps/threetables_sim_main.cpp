// threetables-sim: the game without a window, played by a bot.
#include <iostream>

#include "sim/sim_cli.h"

int main(int argc, char** argv) { return game::sim::run_sim_cli(argc, argv, std::cout, std::cerr); }
