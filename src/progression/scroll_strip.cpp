/*
 * Moves the strip by a short tween or directly under the pointer. Paging and grabbing both cancel
 * a running tween first, so the two do not compete for the position.
 */
#include "progression/scroll_strip.h"

#include <algorithm>

#include "platform/game_object.h"

namespace game {

// std::clamp needs a low end no higher than the high end; with min_x 0 and max_x -200 the range
// shrinks to -200 alone.
float ScrollStrip::clamped(float x) const { return std::clamp(x, std::min(min_x, max_x), max_x); }

void ScrollStrip::scroll_by(float dx) {
  paging_.cancel();
  const float to = clamped(transform().localPosition().x + dx);
  paging_ = engine::tween::move_local_x(gameObject(), to, kPageSeconds).ease(engine::Ease::InOutQuad);
}

void ScrollStrip::OnPointerDown(const engine::PointerEvent& event) {
  paging_.cancel();
  grab_pointer_x_ = event.screen_position.x;
  grab_strip_x_ = transform().localPosition().x;
}

void ScrollStrip::OnPointerDrag(const engine::PointerEvent& event) {
  engine::Vec3 p = transform().localPosition();
  p.x = clamped(grab_strip_x_ + event.screen_position.x - grab_pointer_x_);
  transform().setLocalPosition(p);
}

}  // namespace game
