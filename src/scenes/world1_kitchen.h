#pragma once
// The world-1 room and kitchen of the "GamePlay" scene.
#include "scenes/level_scene_parts.h"
#include "scenes/world_scenes.h"

namespace game {

// Builds the world-1 kitchen into a level scene and wires it to the level's managers.
void build_world1_kitchen(engine::Scene& scene, LevelSceneParts& parts);
// Everything the scenes build for world 1: room, customers and kitchen, map controller,
// upgrade cards and top prices, for the world registry.
const WorldScenes& world1_scenes();

}  // namespace game
