/*
 * Turns an object's transform, size and offset into a world rectangle, computed again only when
 * one of the three differs from the cached inputs.
 */
#include "platform/box_area.h"

#include <cmath>

#include "platform/game_object.h"

namespace engine {

Rect BoxArea::world_rect() const {
  const std::uint64_t stamp = gameObject().transform().world_stamp();
  if (stamp != cached_stamp_ || size != cached_size_ || offset != cached_offset_) {
    cached_rect_ = compute_world_rect();
    cached_stamp_ = stamp;
    cached_size_ = size;
    cached_offset_ = offset;
  }
  return cached_rect_;
}

Rect BoxArea::compute_world_rect() const {
  const Transform& t = gameObject().transform();
  const Vec3 s = t.lossyScale();
  const Vec3 center = t.TransformPoint({offset.x, offset.y, 0});
  // Absolute values keep min from passing max under a mirrored scale: size 2 at scale -3 gives a
  // half-width of 3.
  const float hx = std::abs(size.x * s.x) / 2, hy = std::abs(size.y * s.y) / 2;
  return {{center.x - hx, center.y - hy}, {center.x + hx, center.y + hy}};
}

}  // namespace engine
