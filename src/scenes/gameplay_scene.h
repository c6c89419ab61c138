#pragma once
// The world-1 level scene "GamePlay": camera, HUD, level driver, customers, tutorial and
// sounds, then the world-1 kitchen.
#include "platform/scene.h"

namespace game {

void build_gameplay_scene(engine::Scene& scene);

}  // namespace game
