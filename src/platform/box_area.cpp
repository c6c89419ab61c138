/*
 * Computes an upright world rectangle; absolute half sizes keep min below max when the scale is
 * mirrored: size 2 at scale -3 gives 3.
 */
#include "platform/box_area.h"

#include <cmath>

#include "platform/game_object.h"

namespace engine {

Rect BoxArea::world_rect() const {
  const Transform& t = gameObject().transform();
  const Vec3 s = t.lossyScale();
  const Vec3 center = t.TransformPoint({offset.x, offset.y, 0});
  const float hx = std::abs(size.x * s.x) / 2, hy = std::abs(size.y * s.y) / 2;
  return {{center.x - hx, center.y - hy}, {center.x + hx, center.y + hy}};
}

}  // namespace engine
