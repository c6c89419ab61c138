#pragma once
// The level data's own check: every level of every kitchen the bot can play is played by the
// expert with every upgrade bought, and each level it cannot win is named. What the loader
// refuses (a fault it can decide from the files alone) is reported first and nothing is played.
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "sim/level_result.h"

namespace game::sim {

struct DataCheckOptions {
  std::filesystem::path assets;  // the folder of the data files; empty: the shipped assets
  int tries = 3;                 // seeds tried per level before it counts as unwinnable
  // Only these levels, as (world 1-based, level); empty: every level of every playable world.
  std::vector<std::pair<int, int>> levels;
};

struct DataCheckReport {
  std::string refused;  // the loader's message when it refuses the data; then nothing was played
  int levels_played = 0;
  std::vector<LevelResult> unwinnable;  // the best try of each level the expert did not win
  std::string error;                    // a level that could not be played at all

  bool passed() const { return refused.empty() && error.empty() && unwinnable.empty(); }
};

// `level_done` hears of every level once it is decided (with its best try and whether it was won).
DataCheckReport check_data(const DataCheckOptions& options,
                           const std::function<void(const LevelResult&)>& level_done = {});

// `threetables-sim check-data`: prints a line per level that cannot be won and a summary.
int run_check_data_command(const DataCheckOptions& options, std::ostream& out, std::ostream& err);

}  // namespace game::sim
