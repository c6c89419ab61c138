#pragma once
// Position, rotation (Euler degrees) and scale of an object relative to its parent, and the
// parent/child links. World values are derived on demand; 2D rotation is about z.
#include <vector>

#include "platform/math.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  Vec3 localPosition() const { return local_position_; }
  void setLocalPosition(Vec3 p) { local_position_ = p; }
  Vec3 localEulerAngles() const { return local_rotation_; }
  void setLocalEulerAngles(Vec3 r) { local_rotation_ = r; }
  Vec3 localScale() const { return local_scale_; }
  void setLocalScale(Vec3 s) { local_scale_ = s; }

  Vec3 position() const;
  void setPosition(Vec3 world);
  Vec3 eulerAngles() const;  // world rotation; only z accumulates through parents
  void setEulerAngles(Vec3 world);
  Vec3 lossyScale() const;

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

  GameObject* owner_;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  Vec3 local_position_{0, 0, 0};
  Vec3 local_rotation_{0, 0, 0};
  Vec3 local_scale_{1, 1, 1};
};

}  // namespace engine
