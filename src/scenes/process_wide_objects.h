#pragma once
// The process-wide singletons that every scene carries (the economy sheet, the deed counters
// and the ad controller). A second copy destroys itself, so adding them is always safe.
#include "platform/scene.h"

namespace game {

void add_process_wide_objects(engine::Scene& scene);

}  // namespace game
