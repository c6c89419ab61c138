#pragma once
// Entry of the game's level start, provided by the scenes. Declared weak until its definition
// lands, so the program links and falls back to the first registered scene meanwhile. Once
// it is defined in the scenes, this declaration moves to scenes/scene_list.h without `weak`
// (a weak reference does not pull an archive member in by itself).
#include "platform/runtime.h"

namespace game {

// Loads the level scene of `world` and prepares `level` to be played; false when it cannot.
[[gnu::weak]] bool start_level(engine::Runtime& runtime, int world, int level);

}  // namespace game
