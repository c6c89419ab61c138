/*
 * Answers the scene questions the invariant checks share: ancestry, base names, overlap,
 * visibility, and how long a touched flag has outlived its overlap. The overlap query feeds
 * `StaleFlags`, which carries a count per receiver from frame to frame: `watch` reads last frame's
 * counts and writes this frame's, and `end` swaps them over.
 */
#include "sim/invariants_support.h"

#include <spdlog/fmt/fmt.h>

#include <cmath>

#include "platform/box_area.h"

namespace game::sim {

bool is_below(const engine::GameObject& object, const engine::GameObject& ancestor) {
  for (const engine::GameObject* o = &object; o; o = o->transform().parent())
    if (o == &ancestor) return true;
  return false;
}

std::string_view base_name(std::string_view name) {
  constexpr std::string_view kSuffix = "(Clone)";
  // Loops because a copy of a copy carries the suffix twice: "Pan(Clone)(Clone)" gives "Pan". The
  // result still points into the caller's characters.
  while (name.size() >= kSuffix.size() && name.substr(name.size() - kSuffix.size()) == kSuffix)
    name.remove_suffix(kSuffix.size());
  return name;
}

namespace {

bool live_area(const engine::BoxArea* area) {
  return area && area->enabled && area->gameObject().activeInHierarchy() && !area->gameObject().is_destroying();
}

}  // namespace

bool is_overlapped(const engine::GameObject& object) {
  const auto* own = object.GetComponent<engine::BoxArea>();
  if (!live_area(own)) return false;
  auto& scene = object.scene();
  const engine::Rect rect = own->world_rect();
  for (const auto& ref : scene.areas()) {
    const engine::BoxArea* other = ref.get();
    if (!other || other == own || !live_area(other)) continue;
    if (scene.contacts().touching(*own, *other) || rect.overlaps(other->world_rect())) return true;
  }
  return false;
}

bool is_shown(const engine::GameObject* object) {
  if (!object || !object->activeInHierarchy()) return false;
  const engine::Vec3 s = object->transform().lossyScale();
  return std::abs(s.x) > 0.01f && std::abs(s.y) > 0.01f;
}

std::string join(const std::vector<std::string>& list) {
  std::string out;
  for (const auto& e : list) {
    if (!out.empty()) out += ", ";
    out += e;
  }
  return out;
}

void StaleFlags::begin() {
  still_.clear();
  problem_.reset();
}

void StaleFlags::watch(const engine::Component& receiver, bool flag, std::string_view kind) {
  if (problem_ || !flag || is_overlapped(receiver.gameObject())) return;
  // A receiver not stale last frame starts from 0, so its first stale frame counts 1 and passes;
  // the second counts 2, above `kAllowedLag`, and is reported.
  const int frames = stale_[&receiver] + 1;
  still_[&receiver] = frames;
  if (frames > kAllowedLag)
    problem_ = fmt::format("{} \"{}\" is still touched {} frames after nothing overlaps it", kind,
                           receiver.gameObject().name, frames);
}

std::optional<std::string> StaleFlags::end() {
  // Receivers that were not stale this frame drop out here, so their count restarts.
  stale_ = std::move(still_);
  still_.clear();
  return problem_;
}

}  // namespace game::sim
