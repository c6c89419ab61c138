#pragma once
// Every scene of the game, registered at its build position.
#include <string>

#include "platform/runtime.h"

namespace game {

void register_scenes(engine::SceneRegistry& registry);

// Why level `level` of world `world` cannot be played (no such level, no kitchen for the
// world yet, level data that failed its checks); empty when it can.
std::string start_level_problem(engine::Runtime& runtime, int world, int level);

// Chooses level `level` of world `world` (1..3) and opens the world's level scene, as a level
// button of a map does. False, with a log line, for a level start_level_problem refuses;
// nothing is loaded and nothing is saved then.
bool start_level(engine::Runtime& runtime, int world, int level);

}  // namespace game
