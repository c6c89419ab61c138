#pragma once
// The scene at build position 0: the privacy notice at the first start, and the
// background music of the whole run.
#include "platform/scene.h"

namespace game {

void build_start_scene(engine::Scene& scene);

}  // namespace game
