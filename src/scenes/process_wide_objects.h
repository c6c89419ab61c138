#pragma once
// The process-wide singletons that every scene able to start a level carries (the economy
// sheet and the deed counters). A second copy destroys itself, so adding them is always safe.
#include "platform/scene.h"

namespace game {

void add_process_wide_objects(engine::Scene& scene);

}  // namespace game
