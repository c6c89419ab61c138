#pragma once
// The world-1 room and kitchen of the "GamePlay" scene.
#include "scenes/level_scene_parts.h"

namespace game {

// Builds the world-1 kitchen into a level scene and wires it to the level's managers.
void build_world1_kitchen(engine::Scene& scene, LevelSceneParts& parts);
// The room, customers and kitchen of world 1, for its row of the world registry.
const KitchenBuilder& world1_kitchen();

}  // namespace game
