#pragma once
// Saved values that only the level HUD reads.
#include "state/pref.h"

namespace game {

// 1 once the player accepted the rate-us request; the request is then not shown again.
inline constexpr IntPref has_rated{"has_rated", 0};

}  // namespace game
