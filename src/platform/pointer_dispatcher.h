#pragma once
// Turns queued pointer events into down, drag and up calls: the topmost hit object takes the
// press and keeps receiving drag and up wherever the pointer goes. Screen-space interface
// first, then world objects by draw order and child order.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/math.h"
#include "platform/ref.h"

namespace engine {

class GameObject;
class Scene;
class Button;

enum class PointerAction { Down, Move, Up };

struct QueuedPointer {
  PointerAction action;
  Vec2 screen;
};

class PointerDispatcher {
 public:
  void post(PointerAction action, Vec2 screen) {
    queue_.push_back({action, screen});
    ++posted_;
  }
  // Pointer events posted so far (the stamp that orders typing among them).
  std::uint64_t posted() const { return posted_; }
  // Mouse wheel notches (positive: away from the person), read by scrolling lists this frame.
  void post_wheel(float notches) { wheel_queued_ += notches; }
  float wheel() const { return wheel_; }
  // Handles the queued events in order; `before_event(n)` runs before event number n.
  void step(Scene& scene, const std::function<void(std::uint64_t)>& before_event = {});
  void release_capture() { captured_.reset(); held_ = false; }

  // The object that would take a press at this screen point, or nullptr.
  static GameObject* hit_test(Scene& scene, Vec2 screen);
  // The screen rectangle of a screen-space interface object, if it is one.
  static bool screen_rect_of(const GameObject& object, Vec2& min, Vec2& max);
  bool held() const { return held_; }
  GameObject* captured() const { return captured_.get(); }
  Vec2 position() const { return position_; }

 private:
  void down(Scene& scene, Vec2 screen);
  void drag(Vec2 screen);
  void up(Scene& scene, Vec2 screen);

  std::vector<QueuedPointer> queue_;
  Ref<GameObject> captured_;
  Ref<Button> pressed_button_;
  bool held_ = false;
  Vec2 position_;
  float wheel_queued_ = 0, wheel_ = 0;
  std::uint64_t posted_ = 0;
};

}  // namespace engine
