#pragma once
// The world-1 room and kitchen of the "GamePlay" scene.
#include "scenes/level_scene_parts.h"

namespace game {

// Builds the world-1 kitchen into a level scene and wires it to the level's managers.
void build_world1_kitchen(engine::Scene& scene, LevelSceneParts& parts);
// The world-1 builder for `build_level_scene`: room, customer kind and kitchen.
const KitchenBuilder& world1_kitchen_builder();

}  // namespace game
