#pragma once
// The breakfast kitchen of the "Table3" scene: egg, pancake and pie lines with their stoves,
// plates and toppings, the toaster, the pie oven, the blender, the fridge and the bin.
#include "platform/scene.h"
#include "scenes/level_scene_parts.h"

namespace game {

// Builds the world-3 kitchen into a level scene and wires it to the level's managers.
void build_world3_kitchen(engine::Scene& scene, LevelSceneParts& parts);
// The room, customers and kitchen of world 3, for its row of the world registry.
const KitchenBuilder& world3_kitchen();

}  // namespace game
