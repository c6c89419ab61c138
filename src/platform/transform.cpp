/*
 * Keeps the parent links and converts between local and world space. Setters store local values
 * and call changed(), which marks the subtree stale; the next read of a world value derives it
 * again, parents first, and gives it a new stamp. World setters turn their argument into local
 * values through the current parent, so the links must be in place before they are called.
 */
#include "platform/transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/game_object.h"

namespace engine {
namespace {

Vec2 rotate(Vec2 v, float degrees) {
  const float r = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Counts from 1, so a cache whose stamp starts at 0 matches no derived transform.
std::uint64_t next_world_stamp() {
  static std::uint64_t stamp = 0;
  return ++stamp;
}

}  // namespace

// The same arithmetic, in the same order, as walking the parent chain on every call, so the
// cached values are bit for bit those the walk gives.
void Transform::derive_world() const {
  if (parent_) parent_->transform().world();  // keeps "stale here implies stale below"
  Vec3 s = local_scale_;
  for (const GameObject* p = parent_; p; p = p->transform().parent_) s = scale(s, p->transform().local_scale_);
  float z = local_rotation_.z;
  // Angles are summed without wrapping: 200 under a parent at 200 gives 400.
  for (const GameObject* p = parent_; p; p = p->transform().parent_) z += p->transform().local_rotation_.z;
  world_.position = parent_ ? parent_->transform().TransformPoint(local_position_) : local_position_;
  world_.lossy_scale = s;
  world_.rotation_z = z;
  world_.stamp = next_world_stamp();
  world_stale_ = false;
}

void Transform::changed() {
  if (world_stale_) return;  // everything below is stale already
  world_stale_ = true;
  for (GameObject* child : children_) child->transform().changed();
}

void Transform::setEulerAngles(Vec3 world) {
  // Only z is taken relative to the parent: world 90 under a parent at 30 is stored as 60.
  const float parent_z = parent_ ? parent_->transform().eulerAngles().z : 0.0f;
  local_rotation_ = {world.x, world.y, world.z - parent_z};
  changed();
}

// Scales, then turns, then moves, at each level up to the root. With scale 2, rotation 90 and
// position (5, 0), the point (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
Vec3 Transform::TransformPoint(Vec3 local) const {
  const Vec3 scaled = scale(local, local_scale_);
  const Vec2 turned = rotate(scaled.xy(), local_rotation_.z);
  const Vec3 in_parent{turned.x + local_position_.x, turned.y + local_position_.y, scaled.z + local_position_.z};
  return parent_ ? parent_->transform().TransformPoint(in_parent) : in_parent;
}

// Undoes TransformPoint() in reverse order, starting at the root. An axis with scale 0 has no
// inverse and gives 0.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const Vec3 in_parent = parent_ ? parent_->transform().InverseTransformPoint(world) : world;
  const Vec3 moved = in_parent - local_position_;
  const Vec2 turned = rotate(moved.xy(), -local_rotation_.z);
  auto safe_div = [](float v, float s) { return s == 0 ? 0.0f : v / s; };
  return {safe_div(turned.x, local_scale_.x), safe_div(turned.y, local_scale_.y), safe_div(moved.z, local_scale_.z)};
}

void Transform::setPosition(Vec3 world) {
  local_position_ = parent_ ? parent_->transform().InverseTransformPoint(world) : world;
  changed();
}

void Transform::SetParent(GameObject* new_parent, bool keep_world_position) {
  if (new_parent == parent_) return;
  for (GameObject* p = new_parent; p; p = p->transform().parent_) {
    if (p == owner_) return;  // would make a cycle
  }
  // The world values are read before the links change, since afterwards they would be derived
  // through the new parent.
  const Vec3 world = position();
  const Vec3 world_rot = eulerAngles();
  const Vec3 world_scale = lossyScale();
  detach_from_parent();
  parent_ = new_parent;
  if (parent_) parent_->transform().children_.push_back(owner_);
  detail::hierarchy_changed();
  // Needed even after the detach, which returns early for an object that had no parent and so
  // marks nothing.
  changed();
  if (keep_world_position) {
    setPosition(world);
    setEulerAngles(world_rot);
    const Vec3 ps = parent_ ? parent_->transform().lossyScale() : Vec3::one();
    // Under a parent scale of 0 no local scale can restore the world scale, so the world value
    // itself is stored.
    auto safe_div = [](float v, float s) { return s == 0 ? v : v / s; };
    local_scale_ = {safe_div(world_scale.x, ps.x), safe_div(world_scale.y, ps.y), safe_div(world_scale.z, ps.z)};
    changed();
  }
}

void Transform::detach_from_parent() {
  if (!parent_) return;
  auto& siblings = parent_->transform().children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), owner_), siblings.end());
  parent_ = nullptr;
  detail::hierarchy_changed();
  changed();
}

GameObject* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->transform().children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), owner_) - siblings.begin());
}

// Sibling order does not enter the world values, so nothing is marked stale here or in
// SetSiblingIndex().
void Transform::SetAsLastSibling() {
  if (!parent_) return;
  auto& siblings = parent_->transform().children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), owner_), siblings.end());
  siblings.push_back(owner_);
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->transform().children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), owner_), siblings.end());
  // Clamped after the removal, so the size is the last valid place: among 4 siblings 3 remain, and
  // index 9 becomes 3.
  const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), owner_);
}

bool Transform::IsChildOf(const GameObject& ancestor) const {
  // The walk starts at the object itself, so an object counts as its own child.
  for (const GameObject* p = owner_; p; p = p->transform().parent_) {
    if (p == &ancestor) return true;
  }
  return false;
}

}  // namespace engine
