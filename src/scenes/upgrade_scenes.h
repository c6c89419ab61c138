#pragma once
// The three upgrade screens, one per world.
#include "platform/scene.h"

namespace game {

void build_upgrade_scene(engine::Scene& scene);     // "UpgradeScene", world 1
void build_t2_upgrade_scene(engine::Scene& scene);  // "T2UpgradeScene", world 2
void build_t3_upgrade_scene(engine::Scene& scene);  // "T3UpgradeScene", world 3

}  // namespace game
