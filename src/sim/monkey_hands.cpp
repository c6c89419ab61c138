#include "sim/monkey_hands.h"

#include "platform/box_area.h"
#include "platform/camera.h"

namespace game::sim {

using engine::PointerAction;
using engine::Vec2;

bool MonkeyHands::frames(int count) {
  for (int i = 0; i < count; ++i) {
    driver_.step(1);
    if (!after_frame_(nullptr)) return false;
  }
  return true;
}

bool MonkeyHands::post(PointerAction action, Vec2 screen) {
  engine::PointerDispatcher& pointer = driver_.scene().pointer();
  // The object that took the press is the one a release clicks or hands on.
  const engine::Ref<engine::GameObject> released(action == PointerAction::Up ? pointer.captured() : nullptr);
  pointer.post(action, screen);
  driver_.step(1);
  return after_frame_(released.get());
}

bool MonkeyHands::tap_at(Vec2 screen) { return post(PointerAction::Down, screen) && post(PointerAction::Up, screen); }

bool MonkeyHands::drag_path(Vec2 from, Vec2 to) {
  if (!post(PointerAction::Down, from)) return false;
  constexpr int kMoves = 8;
  for (int i = 1; i <= kMoves; ++i) {
    const float t = static_cast<float>(i) / kMoves;
    if (!post(PointerAction::Move, from + (to - from) * t)) return false;
  }
  return frames(2) && post(PointerAction::Up, to);
}

Vec2 MonkeyHands::drop_point_of(engine::GameObject& onto) {
  Vec2 min, max;
  if (engine::PointerDispatcher::screen_rect_of(onto, min, max)) return {(min.x + max.x) / 2, (min.y + max.y) / 2};
  const engine::Camera* camera = driver_.scene().mainCamera();
  if (!camera) return {};
  const auto* area = onto.GetComponent<engine::BoxArea>();
  const engine::Vec3 target = area ? engine::Vec3{area->world_rect().center().x, area->world_rect().center().y, 0}
                                   : onto.transform().position();
  const auto s = camera->WorldToScreenPoint(target);
  return {s.x, s.y};
}

bool MonkeyHands::perform(const MonkeyAction& action) {
  using Kind = MonkeyAction::Kind;
  engine::GameObject* what = action.what.get();
  engine::GameObject* onto = action.onto.get();
  switch (action.kind) {
    case Kind::Wait: return frames(action.frames);
    case Kind::TapAt: return tap_at(action.point);
    case Kind::Tap:
    case Kind::Press: return what ? tap_at(driver_.screen_point_of(*what)) : frames(1);
    case Kind::Drag:
      return what && onto ? drag_path(driver_.screen_point_of(*what), drop_point_of(*onto)) : frames(1);
    case Kind::DragToPoint: return what ? drag_path(driver_.screen_point_of(*what), action.point) : frames(1);
  }
  return frames(1);
}

}  // namespace game::sim
