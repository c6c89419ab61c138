/*
 * Keeps one ring sprite fitted to whatever the scene's pointer is carrying. The marker polls the
 * pointer on each update, so nothing has to tell it about a pick-up or a drop.
 */
#include "presentation/carry_marker.h"

#include <algorithm>

#include "platform/box_area.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"

namespace game {
namespace {

constexpr float kMargin = 1.2f;      // the ring stands clear of the object's outline
constexpr float kSmallest = 0.6f;    // world units: a small item still gets a visible ring

}  // namespace

void CarryMarker::Update() {
  auto* ring = GetComponent<engine::SpriteRenderer>();
  if (!ring) return;
  engine::GameObject* carried = scene().pointer().carried();
  // Set before the early return, so the ring also goes out once nothing is carried.
  ring->enabled = carried != nullptr;
  if (!carried) return;
  engine::Vec2 center = carried->transform().position().xy();
  engine::Vec2 size{kSmallest, kSmallest};
  // The fallback for an object without a box area is its own position and the smallest ring.
  if (const auto* area = carried->GetComponent<engine::BoxArea>()) {
    const engine::Rect r = area->world_rect();
    center = r.center();
    // Each axis is sized alone: an area of 1.0 by 0.4 gives 1.2 by 0.6, since 0.48 is under the
    // minimum.
    size = {std::max(kSmallest, (r.max.x - r.min.x) * kMargin), std::max(kSmallest, (r.max.y - r.min.y) * kMargin)};
  }
  transform().setPosition({center.x, center.y, 0});
  ring->size = size;
}

void add_carry_marker(engine::Scene& scene) {
  engine::GameObject& object = scene.CreateObject("carry_marker");
  auto& ring = object.AddComponent<engine::SpriteRenderer>();
  ring.sprite = CarryMarker::kPicture;
  ring.sortingOrder = CarryMarker::kSortingOrder;
  ring.enabled = false;
  object.AddComponent<CarryMarker>();
}

}  // namespace game
