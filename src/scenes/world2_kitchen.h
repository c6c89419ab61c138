#pragma once
// The world-2 room and kitchen of the "PizzaTable" scene.
#include "scenes/level_scene_parts.h"

namespace game {

// Builds the pizza kitchen into a level scene and wires it to the level's managers.
void build_world2_kitchen(engine::Scene& scene, LevelSceneParts& parts);
// The room, customers and kitchen of world 2, for its row of the world registry.
const KitchenBuilder& world2_kitchen();

}  // namespace game
