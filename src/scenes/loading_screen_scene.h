#pragma once
// "LoadingScene": the bar that fills on the way to the next scene, with a cooking tip.
#include "platform/scene.h"

namespace game {

void build_loading_scene(engine::Scene& scene);

}  // namespace game
