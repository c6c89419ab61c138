#pragma once
// Every scene of the game, registered at its build position.
#include "platform/runtime.h"

namespace game {

void register_scenes(engine::SceneRegistry& registry);

// Chooses level `level` of world `world` (1..3) and opens the world's level scene, as a level
// button of a map does. False, with a log line, for a world or level that does not exist.
bool start_level(engine::Runtime& runtime, int world, int level);

}  // namespace game
