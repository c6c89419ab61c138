#pragma once
// Test set-up of a fresh save for playing one level directly: the world's levels up to it are
// unlocked and the lessons of the levels before it are marked as passed, as they would be
// for a player who got there. The level's own lesson still runs.
#include "platform/preference_store.h"

namespace game::sim {

void set_up_progress_for(engine::PreferenceStore& prefs, int world, int level);

}  // namespace game::sim
