#pragma once
// Plays one level from its start to its result with a bot, and reads the result as the
// player sees it: earnings, tips, stars, customers served.
#include <cstdint>
#include <functional>
#include <string>

#include "sim/driver.h"
#include "sim/level_result.h"
#include "sim/pace_profile.h"

namespace game::sim {

struct LevelEvents {
  // A customer got the whole order: game time and the dishes.
  std::function<void(double, const std::vector<std::string>&)> served;
  // Every action of the bot, when tracing.
  std::function<void(double, const std::string&)> action;
};

struct LevelPlay {
  int world = 1;  // 1-based
  int level = 1;
  const PaceProfile* pace = nullptr;
  std::uint64_t seed = 1;
};

class LevelRunner {
 public:
  explicit LevelRunner(Driver& driver) : driver_(driver) {}

  // Starts the level and plays it until its result is decided or the time limit passes
  // (then `decided` is false). `error` is set when the level could not be started.
  LevelResult play(const LevelPlay& play, const LevelEvents& events, std::string& error);
  // The same for a level whose scene has just been opened (through a map or a replay).
  LevelResult play_opened(const LevelPlay& play, const LevelEvents& events, std::string& error);

 private:
  Driver& driver_;
};

}  // namespace game::sim
