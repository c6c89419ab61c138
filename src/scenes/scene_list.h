#pragma once
// Every scene of the game, registered at its build position.
#include "platform/runtime.h"

namespace game {

void register_scenes(engine::SceneRegistry& registry);

}  // namespace game
