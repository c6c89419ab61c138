#pragma once
// The level map of a world: its strip of level buttons, top bar and rewards row, in the
// world's theme, run by `manager` (the world's map controller, already in the scene).
#include "platform/scene.h"
#include "progression/level_map_manager.h"
#include "worlds/world_facts.h"

namespace game {

void build_level_map_scene(engine::Scene& scene, const WorldFacts& world, LevelMapManager& manager);

}  // namespace game
