#pragma once
// Position, rotation (Euler degrees) and scale of an object relative to its parent, and the
// parent/child links. World values are derived when first asked for after a change here or
// above, and kept until the next change; 2D rotation is about z.
#include <cstdint>
#include <vector>

#include "platform/math.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  Vec3 localPosition() const { return local_position_; }
  void setLocalPosition(Vec3 p) {
    local_position_ = p;
    changed();
  }
  Vec3 localEulerAngles() const { return local_rotation_; }
  void setLocalEulerAngles(Vec3 r) {
    local_rotation_ = r;
    changed();
  }
  Vec3 localScale() const { return local_scale_; }
  void setLocalScale(Vec3 s) {
    local_scale_ = s;
    changed();
  }

  Vec3 position() const { return world().position; }
  void setPosition(Vec3 world);
  // World rotation; only z accumulates through parents.
  Vec3 eulerAngles() const { return {local_rotation_.x, local_rotation_.y, world().rotation_z}; }
  void setEulerAngles(Vec3 world);
  Vec3 lossyScale() const { return world().lossy_scale; }
  // Changes whenever the world values are derived anew: a cache of something computed from
  // them is valid while this stays the same. Unique across transforms.
  std::uint64_t world_stamp() const { return world().stamp; }

  // Parent to world and back, for a point given in this transform's local space.
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  GameObject* parent() const { return parent_; }
  // Re-parents (nullptr = scene root); keeps the world position when asked, as engines do.
  void SetParent(GameObject* new_parent, bool keep_world_position = true);
  const std::vector<GameObject*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetAsLastSibling();
  // Moves this object to `index` among its siblings (clamped); later siblings draw on top.
  void SetSiblingIndex(int index);
  bool IsChildOf(const GameObject& ancestor) const;

  GameObject& gameObject() const { return *owner_; }

 private:
  friend class GameObject;
  friend class Scene;
  void detach_from_parent();
  // Marks the world values of this transform and everything below as stale.
  void changed();

  struct World {
    Vec3 position;
    Vec3 lossy_scale;
    float rotation_z = 0;
    std::uint64_t stamp = 0;
  };
  const World& world() const {
    if (world_stale_) derive_world();
    return world_;
  }
  void derive_world() const;

  GameObject* owner_;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  Vec3 local_position_{0, 0, 0};
  Vec3 local_rotation_{0, 0, 0};
  Vec3 local_scale_{1, 1, 1};
  mutable World world_;
  // Stale here implies stale below: a transform is derived only after its parent.
  mutable bool world_stale_ = true;
};

}  // namespace engine
