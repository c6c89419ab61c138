#pragma once
// Tweens: one property of one object from its current value to a target, over a duration or
// at a speed, along an ease, once, looping or ping-pong. A tween dies quietly with its object.
//
//   engine::tween::scale(dialog, {0, 0, 1}, 1.0).ease(engine::Ease::OutBounce);
//   auto fill = engine::tween::fill(timer_image, 1.0f, cooking_time)
//                   .on_complete(*this, [this] { cooking_complete(); });
//   fill.pause(); fill.resume(); fill.cancel();
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ease.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace engine {

class Component;
class GameObject;
class Image;

enum class TweenProperty { Position, LocalPosition, PositionX, PositionY, LocalPositionX,
                           LocalPositionY, Rotation, LocalRotation, Scale, Fill, Opacity, Float, Jump };
enum class LoopMode { Once, Loop, PingPong };

struct TweenState {
  TweenProperty property = TweenProperty::Position;
  Ref<GameObject> target;
  Ref<Image> image;
  std::function<void(float)> setter;
  Vec3 from, to;
  float jump_height = 0;
  double duration = 0;
  double elapsed = 0;
  double delay = 0;
  double speed = 0;  // units per second; turned into a duration when the tween first runs
  Ease ease = Ease::Linear;
  LoopMode loop = LoopMode::Once;
  int loops_left = -1;  // rounds still to run after the current one; -1 = forever
  bool reversed = false;
  bool paused = false;
  bool alive = true;
  bool started = false;
  std::function<void()> on_complete;
  // The component that asked for the completion, when one did: once it is gone the
  // completion is dropped unrun.
  Life completion_owner;
  bool completion_owned = false;
};

class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

  TweenHandle& ease(Ease e);
  // `count` rounds in all (a ping-pong of 2 goes there and back); -1 repeats forever.
  TweenHandle& loop(LoopMode mode, int count = -1);
  // Runs `action` when the tween completes. A component passes itself as `owner`, so that a
  // destroyed component is never called; the ownerless form is for actions that touch nothing
  // that can be destroyed first.
  TweenHandle& on_complete(const Component& owner, std::function<void()> action);
  TweenHandle& on_complete(std::function<void()> action);
  TweenHandle& delay(double seconds);
  // Replaces the duration by distance / speed, measured when the tween first runs.
  TweenHandle& at_speed(double units_per_second);

  void pause();
  void resume();
  // Stops the tween; with `complete` it first jumps to its end value and runs its completion.
  void cancel(bool complete = false);
  bool alive() const { return state_ && state_->alive; }
  bool paused() const { return state_ && state_->paused; }
  double elapsed() const { return state_ ? state_->elapsed : 0; }

 private:
  std::shared_ptr<TweenState> state_;
};

// The tweens of one scene, advanced in the tweens step of each frame. With reduced motion
// (AccessOptions) every tween keeps its length and its completion, but an overshooting ease
// becomes a plain ease in and out, a jump a straight move, and a repeating turn or scale (a
// shake, a spin, a pulse) holds still.
class TweenRunner {
 public:
  TweenHandle add(std::shared_ptr<TweenState> state);
  void step(double dt, bool reduced_motion = false);
  void cancel_all();
  void cancel(const GameObject& target, TweenProperty property);
  void cancel(const GameObject& target);
  // Every tween of `target` jumps to its end value and runs its completion, as a handle's
  // cancel(true) does.
  void finish(const GameObject& target);
  void move_owned_by(const GameObject& target, TweenRunner& to);
  std::size_t size() const;

 private:
  std::vector<std::shared_ptr<TweenState>> tweens_;
};

// Applies a tween state at eased progress `e` (linear progress `t` for the jump arc).
void apply_tween(TweenState& state, float e, float t);
// Reads the property's current value, as the starting point of a new tween.
Vec3 read_tween_property(const TweenState& state);

namespace tween {
TweenHandle move(GameObject& target, Vec3 to, double duration);
TweenHandle move_local(GameObject& target, Vec3 to, double duration);
TweenHandle move_x(GameObject& target, float x, double duration);
TweenHandle move_y(GameObject& target, float y, double duration);
TweenHandle move_local_x(GameObject& target, float x, double duration);
TweenHandle move_local_y(GameObject& target, float y, double duration);
TweenHandle rotate(GameObject& target, Vec3 euler, double duration);
TweenHandle rotate_local(GameObject& target, Vec3 euler, double duration);
TweenHandle scale(GameObject& target, Vec3 to, double duration);
TweenHandle fill(Image& image, float to, double duration);
TweenHandle fade(GameObject& target, float alpha, double duration);
TweenHandle value(GameObject& owner, float from, float to, double duration,
                  std::function<void(float)> setter);
// An arc to `to` whose top is `height` above the straight line.
TweenHandle jump(GameObject& target, Vec3 to, float height, double duration);
}  // namespace tween

}  // namespace engine
