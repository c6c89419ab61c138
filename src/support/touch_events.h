#pragma once
// What the stand-alone touch behaviours share: a parameterless callback list that other code
// may subscribe to and unsubscribe from, the world point under a touch, the system cursor.
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/camera.h"
#include "platform/component.h"
#include "platform/runtime.h"
#include "platform/scene.h"

namespace game {

class TouchEvent {
 public:
  using Id = std::size_t;
  Id Add(std::function<void()> callback) {
    subscribers_.push_back({++last_, std::move(callback)});
    return last_;
  }
  void Remove(Id id) { std::erase_if(subscribers_, [id](const auto& s) { return s.id == id; }); }
  bool empty() const { return subscribers_.empty(); }
  // Raises the event if anyone subscribed; a callback may subscribe or unsubscribe.
  void Raise() const {
    const auto now = subscribers_;
    for (const auto& s : now) s.callback();
  }

 private:
  struct Subscriber {
    Id id;
    std::function<void()> callback;
  };
  std::vector<Subscriber> subscribers_;
  Id last_ = 0;
};

// The pointer's point in the world, through the main camera, at depth 0.
inline engine::Vec3 touch_world_point(const engine::Component& c, const engine::PointerEvent& event) {
  const engine::Camera* camera = c.scene().mainCamera();
  if (!camera) return {};
  const engine::Vec3 p = camera->ScreenToWorldPoint({event.screen_position.x, event.screen_position.y, 0});
  return {p.x, p.y, 0};
}

inline void show_system_cursor(const engine::Component& c, bool visible) { c.scene().runtime().cursor_visible = visible; }

}  // namespace game
