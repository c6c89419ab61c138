#pragma once
// The breakfast kitchen of the "Table3" scene: egg, pancake and pie lines with their stoves,
// plates and toppings, the toaster, the pie oven, the blender, the fridge and the bin.
#include "platform/scene.h"
#include "scenes/level_scene_parts.h"
#include "scenes/world_scenes.h"

namespace game {

// Builds the world-3 kitchen into a level scene and wires it to the level's managers.
void build_world3_kitchen(engine::Scene& scene, LevelSceneParts& parts);
// Everything the scenes build for world 3: room, customers and kitchen, map controller,
// upgrade cards and top prices, for the world registry.
const WorldScenes& world3_scenes();

}  // namespace game
