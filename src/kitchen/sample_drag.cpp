/*
 * Converts each drag event's screen position to a world point, ignoring drags without a camera.
 */
#include "kitchen/sample_drag.h"

#include "platform/game_object.h"

namespace game {

void SampleDrag::OnPointerDrag(const engine::PointerEvent& event) {
  if (!camera) return;
  transform().setPosition(camera->ScreenToWorldPoint({event.screen_position.x, event.screen_position.y, kDepth}));
}

}  // namespace game
