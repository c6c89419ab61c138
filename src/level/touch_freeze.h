#pragma once
// Freezing input: every touch area that is on now is switched off and remembered, so that
// exactly those are switched back on later (areas that were already off stay off).
#include <vector>

#include "platform/box_area.h"
#include "platform/scene.h"

namespace game {

using AreaList = std::vector<engine::Ref<engine::BoxArea>>;

// Switches off every enabled touch area of the scene and appends it to `record`.
void switch_off_enabled_areas(engine::Scene& scene, AreaList& record);
// Switches every recorded area that still exists back on and empties the record.
void switch_on_recorded_areas(AreaList& record);

}  // namespace game
