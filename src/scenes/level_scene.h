#pragma once
// The level scene of any world: camera, sounds, level driver, HUD and dialogs, customers and
// seats, tutorial, then the world's room and kitchen from its builder.
#include "platform/scene.h"
#include "scenes/level_scene_parts.h"
#include "worlds/world_facts.h"

namespace game {

void build_level_scene(engine::Scene& scene, const WorldFacts& world, const KitchenBuilder& kitchen);

}  // namespace game
