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
  // Kept until the transform, the size or the offset changes.
  Rect world_rect() const;

 private:
  friend class Scene;
  friend class ContactTracker;
  Rect compute_world_rect() const;
  std::uint64_t contact_order_ = 0;  // when it joined its scene; orders contact events
  mutable Rect cached_rect_;
  mutable Vec2 cached_size_, cached_offset_;
  mutable std::uint64_t cached_stamp_ = 0;  // 0 = nothing cached; stamps are unique per transform
};

}  // namespace engine
