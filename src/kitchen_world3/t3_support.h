#pragma once
// Small helpers of the breakfast kitchen: whether an item's picture is shown, and the level
// counter of the breakfast kitchen.
#include "platform/game_object.h"
#include "state/pref.h"

namespace game::t3 {

bool picture_shown(const engine::GameObject& object);

// The level counter of the breakfast kitchen.
int level_counter();

}  // namespace game::t3
