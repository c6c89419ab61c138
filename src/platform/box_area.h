#pragma once
// The touch and trigger area of an object: a box of `size` around the object's position
// plus `offset`, scaled by the object's lossy scale. Overlaps begin and end in the trigger
// step of the frame; pointer hit tests use the same box.
#include "platform/component.h"

namespace engine {

struct Rect {
  Vec2 min, max;
  bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool overlaps(const Rect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
  Vec2 center() const { return {(min.x + max.x) / 2, (min.y + max.y) / 2}; }
};

class BoxArea : public Component {
 public:
  ENGINE_COMPONENT(BoxArea)
  Vec2 size{1, 1};
  Vec2 offset{0, 0};
  Rect world_rect() const;
};

}  // namespace engine
