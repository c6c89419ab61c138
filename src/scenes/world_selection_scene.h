#pragma once
// "WorldSelection": the three restaurants, their unlock dialogs, the top bar and the XP
// reward claim.
#include "platform/scene.h"

namespace game {

void build_world_selection_scene(engine::Scene& scene);

}  // namespace game
