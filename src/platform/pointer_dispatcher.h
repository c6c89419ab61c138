#pragma once
// Turns queued pointer events into down, drag and up calls: the topmost hit object takes the
// press and keeps receiving drag and up wherever the pointer goes. Screen-space interface
// first, then world objects by draw order and child order.
//
// Click-to-carry (AccessOptions::click_to_carry): a click (a press released where it was
// made) on an object that follows the pointer picks it up instead of releasing it. The next
// press elsewhere in the world moves it there, lets its contacts settle for as many frames as
// a drag's, and releases it there; a press on the object itself puts it back (an up marked
// cancelled); a press on the interface puts it back and then presses there.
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
  void release_capture() {
    captured_.reset();
    held_ = false;
    carried_.reset();
    drop_frames_ = 0;
    swallow_up_ = false;
  }

  // The object that would take a press at this screen point, or nullptr.
  static GameObject* hit_test(Scene& scene, Vec2 screen);
  // The screen rectangle of a screen-space interface object, if it is one.
  static bool screen_rect_of(const GameObject& object, Vec2& min, Vec2& max);
  bool held() const { return held_; }
  GameObject* captured() const { return captured_.get(); }
  Vec2 position() const { return position_; }
  // With click-to-carry: what a click picked up and no press has put down yet.
  GameObject* carried() const { return carried_.get(); }
  // While an up is handled: the object released, and whether the up is a cancel.
  GameObject* releasing() const { return releasing_.get(); }
  bool release_cancelled() const { return release_cancelled_; }

  // A press released within this many pixels of where it went down is a click.
  static constexpr float kClickSlop = 10;
  // Frames a carried object rests where it was put before its release, as a drag settles.
  static constexpr int kSettleFrames = 2;

 private:
  void down(Scene& scene, Vec2 screen);
  void drag(Vec2 screen);
  void up(Scene& scene, Vec2 screen);
  void press(Scene& scene, Vec2 screen);
  void press_while_carrying(Scene& scene, Vec2 screen);
  // Delivers the up of a press to every enabled component of `object`.
  void release(GameObject& object, Vec2 screen, bool cancelled);
  void put_back_carried();
  void settle_drop();
  void check_carried(const Scene& scene);

  std::vector<QueuedPointer> queue_;
  Ref<GameObject> captured_;
  Ref<Button> pressed_button_;
  bool held_ = false;
  Vec2 position_;
  Vec2 pressed_at_;
  Ref<GameObject> carried_;
  Vec2 drop_at_;
  int drop_frames_ = 0;
  bool swallow_up_ = false;  // the up of a press that put a carried object down or back
  Ref<GameObject> releasing_;
  bool release_cancelled_ = false;
  float wheel_queued_ = 0, wheel_ = 0;
  std::uint64_t posted_ = 0;
};

}  // namespace engine
