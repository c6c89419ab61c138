#pragma once
// The three level maps, one per world: "LevelMap", "T2LevelMap", "T3LevelMap".
#include "platform/scene.h"

namespace game {

void build_level_map_scene(engine::Scene& scene);     // world 1
void build_t2_level_map_scene(engine::Scene& scene);  // world 2
void build_t3_level_map_scene(engine::Scene& scene);  // world 3

}  // namespace game
