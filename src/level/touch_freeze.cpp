/*
 * Switches a scene's touch areas off and back on through an appended record, so a second freeze
 * adds only areas enabled since the first.
 */
#include "level/touch_freeze.h"

namespace game {

void switch_off_enabled_areas(engine::Scene& scene, AreaList& record) {
  for (const auto& area : scene.areas()) {
    if (!area || !area->enabled) continue;
    area->enabled = false;
    record.push_back(area);
  }
}

void switch_on_recorded_areas(AreaList& record) {
  for (const auto& area : record) {
    if (area) area->enabled = true;
  }
  record.clear();
}

}  // namespace game
