#pragma once
// The world-2 room and kitchen of the "PizzaTable" scene.
#include "scenes/level_scene_parts.h"
#include "scenes/world_scenes.h"

namespace game {

// Builds the pizza kitchen into a level scene and wires it to the level's managers.
void build_world2_kitchen(engine::Scene& scene, LevelSceneParts& parts);
// Everything the scenes build for world 2: room, customers and kitchen, map controller,
// upgrade cards and top prices, for the world registry.
const WorldScenes& world2_scenes();

}  // namespace game
