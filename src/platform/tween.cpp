/*
 * Animates properties of game objects over time. The functions in namespace tween build a state
 * holding the start and end values and add it to the runner of the target's scene; the returned
 * handle shares that state, so its settings take effect although the tween is already queued. Each
 * step() moves elapsed time on, eases it, writes the value through apply_tween() and runs the
 * completion at the end. Cancelling only clears the alive flag, and the next step() removes the
 * entry.
 */
#include "platform/tween.h"

#include <algorithm>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"

namespace engine {
namespace {

// Reads the first of the three components found, while set_opacity() writes to all of them, so a
// fade brings them to one common alpha.
float opacity_of(const GameObject& o) {
  if (auto* s = o.GetComponent<SpriteRenderer>()) return s->color.a;
  if (auto* i = o.GetComponent<Image>()) return i->color.a;
  if (auto* t = o.GetComponent<Text>()) return t->color.a;
  return 1;
}

void set_opacity(GameObject& o, float a) {
  if (auto* s = o.GetComponent<SpriteRenderer>()) s->color.a = a;
  if (auto* i = o.GetComponent<Image>()) i->color.a = a;
  if (auto* t = o.GetComponent<Text>()) t->color.a = a;
}

// The completion, unless the component that asked for it is gone; it runs at most once.
void complete(TweenState& s) {
  // The action is taken out of the state before it runs, so a completion that reaches this tween
  // again through its handle finds nothing left to run.
  auto action = std::move(s.on_complete);
  s.on_complete = nullptr;
  if (!action) return;
  // The owner's life record is consulted rather than the component, which may already be
  // destroyed.
  if (s.completion_owned && !(s.completion_owner && s.completion_owner->alive)) return;
  action();
}

// The end value at once, then the completion.
void finish_now(TweenState& s) {
  // Cleared before the completion runs, so a completion that cancels or finishes the same target
  // skips this tween. A reversed tween ends at its start value, hence 0; passing t = 1 puts a jump
  // back on the ground.
  s.alive = false;
  apply_tween(s, s.reversed ? 0.0f : 1.0f, 1.0f);
  complete(s);
}

float distance_of(const TweenState& s) { return (s.to - s.from).length(); }

// The ease of a tween under reduced motion: the same way, without overshoot or bounce.
Ease calm(Ease ease) {
  switch (ease) {
    case Ease::Spring:
    case Ease::InBounce:
    case Ease::OutBounce:
    case Ease::OutElastic: return Ease::InOutQuad;
    default: return ease;
  }
}

// A shake, a spin or a pulse: a turn or a scale that repeats.
bool repeating_flourish(const TweenState& s) {
  if (s.loop == LoopMode::Once) return false;
  return s.property == TweenProperty::Rotation || s.property == TweenProperty::LocalRotation ||
         s.property == TweenProperty::Scale;
}

// An ease that overshoots (elastic, spring) never turns a scale over: a component whose start
// and end lie on one side of 0 stays on that side, so a shrink to nothing is never mirrored.
float same_side(float v, float from, float to) {
  // On the way from 1 to 0 an overshoot to -0.1 is held at 0; from -1 to 1 the value has to cross
  // 0 and passes unchanged.
  if (from >= 0 && to >= 0) return std::max(v, 0.0f);
  if (from <= 0 && to <= 0) return std::min(v, 0.0f);
  return v;
}
Vec3 unturned_scale(Vec3 v, Vec3 from, Vec3 to) {
  return {same_side(v.x, from.x, to.x), same_side(v.y, from.y, to.y), same_side(v.z, from.z, to.z)};
}

// Single-axis tweens move one coordinate and leave the others where other code put them.
Vec3 with_x(Vec3 p, float x) { return {x, p.y, p.z}; }
Vec3 with_y(Vec3 p, float y) { return {p.x, y, p.z}; }

}  // namespace

Vec3 read_tween_property(const TweenState& s) {
  GameObject* o = s.target.get();
  if (!o) return {};
  Transform& t = o->transform();
  switch (s.property) {
    case TweenProperty::Position:
    case TweenProperty::PositionX:
    case TweenProperty::PositionY:
    case TweenProperty::Jump: return t.position();
    case TweenProperty::LocalPosition:
    case TweenProperty::LocalPositionX:
    case TweenProperty::LocalPositionY: return t.localPosition();
    case TweenProperty::Rotation: return t.eulerAngles();
    case TweenProperty::LocalRotation: return t.localEulerAngles();
    case TweenProperty::Scale: return t.localScale();
    case TweenProperty::Fill: return {s.image ? s.image->fillAmount : 0.0f, 0, 0};
    case TweenProperty::Opacity: return {opacity_of(*o), 0, 0};
    // A plain number cannot be read back from the object, so the stored start stands in for it.
    case TweenProperty::Float: return s.from;
  }
  return {};
}

// Here e is the eased progress, which may leave 0..1, and t is the linear progress, which shapes
// only the arc of a jump.
void apply_tween(TweenState& s, float e, float t) {
  GameObject* o = s.target.get();
  if (!o) return;
  Transform& tr = o->transform();
  const Vec3 v = lerp(s.from, s.to, e);
  switch (s.property) {
    case TweenProperty::Position: tr.setPosition(v); break;
    case TweenProperty::LocalPosition: tr.setLocalPosition(v); break;
    case TweenProperty::PositionX: tr.setPosition(with_x(tr.position(), v.x)); break;
    case TweenProperty::PositionY: tr.setPosition(with_y(tr.position(), v.y)); break;
    case TweenProperty::LocalPositionX: tr.setLocalPosition(with_x(tr.localPosition(), v.x)); break;
    case TweenProperty::LocalPositionY: tr.setLocalPosition(with_y(tr.localPosition(), v.y)); break;
    case TweenProperty::Rotation: tr.setEulerAngles(v); break;
    case TweenProperty::LocalRotation: tr.setLocalEulerAngles(v); break;
    case TweenProperty::Scale: tr.setLocalScale(unturned_scale(v, s.from, s.to)); break;
    case TweenProperty::Fill:
      if (Image* image = s.image.get()) image->fillAmount = v.x;
      break;
    case TweenProperty::Opacity: set_opacity(*o, v.x); break;
    case TweenProperty::Float:
      if (s.setter) s.setter(v.x);
      break;
    // 4t(1 - t) is 0 at both ends and 1 halfway: with height 2, t = 0.25 lifts the object by 1.5.
    case TweenProperty::Jump: tr.setPosition(v + Vec3{0, s.jump_height * 4 * t * (1 - t), 0}); break;
  }
}

// ---------------------------------------------------------------------------------------

TweenHandle& TweenHandle::ease(Ease e) {
  if (state_) state_->ease = e;
  return *this;
}
TweenHandle& TweenHandle::loop(LoopMode mode, int count) {
  if (state_) {
    state_->loop = mode;
    // A count of 3 leaves 2 rounds after the first; a count of 0 or less gives -1, which is never
    // counted down and so repeats until cancelled.
    state_->loops_left = count > 0 ? count - 1 : -1;  // rounds after the current one
  }
  return *this;
}
TweenHandle& TweenHandle::on_complete(std::function<void()> action) {
  if (state_) {
    state_->on_complete = std::move(action);
    // Drops the owner set by an earlier call, which would otherwise still decide whether this new
    // action runs.
    state_->completion_owner.reset();
    state_->completion_owned = false;
  }
  return *this;
}
TweenHandle& TweenHandle::on_complete(const Component& owner, std::function<void()> action) {
  if (state_) {
    state_->on_complete = std::move(action);
    state_->completion_owner = owner.life();
    state_->completion_owned = true;
  }
  return *this;
}
TweenHandle& TweenHandle::delay(double seconds) {
  if (state_) state_->delay = seconds;
  return *this;
}
TweenHandle& TweenHandle::at_speed(double units_per_second) {
  if (state_) state_->speed = units_per_second;
  return *this;
}
void TweenHandle::pause() {
  if (state_) state_->paused = true;
}
void TweenHandle::resume() {
  if (state_) state_->paused = false;
}
void TweenHandle::cancel(bool complete) {
  // A tween that has ended is left alone, so its end value is not written over later changes.
  if (!state_ || !state_->alive) return;
  if (complete) {
    finish_now(*state_);
  } else {
    state_->alive = false;
    state_->on_complete = nullptr;
  }
}

// ---------------------------------------------------------------------------------------

TweenHandle TweenRunner::add(std::shared_ptr<TweenState> state) {
  tweens_.push_back(state);
  return TweenHandle(std::move(state));
}

void TweenRunner::step(double dt, bool reduced_motion) {
  // Walked by index, because a completion may add tweens and make the vector reallocate.
  const std::size_t count = tweens_.size();  // tweens made by completions start next frame
  for (std::size_t i = 0; i < count; ++i) {
    // Holds its own reference, so the state stays valid if the vector reallocates during a
    // callback.
    std::shared_ptr<TweenState> s = tweens_[i];
    if (!s->alive) continue;
    if (!s->target) {  // its object is gone: finish quietly
      s->alive = false;
      s->on_complete = nullptr;
      continue;
    }
    if (s->paused) continue;
    // Each tween has the frame's time to itself; a delay that ends inside the frame leaves
    // this tween only the rest of it.
    double step = dt;
    if (s->delay > 0) {
      s->delay -= step;
      if (s->delay > 0) continue;
      // With a delay of 0.05 and a frame of 0.2 the delay reaches -0.15, so the tween gets 0.15 of
      // the frame.
      step = -s->delay;
      s->delay = 0;
    }
    if (!s->started) {
      s->started = true;
      // Worked out on the first running step, because at_speed() is called after the tween was
      // added. A distance of 6 at speed 3 takes 2 seconds and replaces the given duration.
      if (s->speed > 0) s->duration = distance_of(*s) / s->speed;
    }
    s->elapsed += step;
    // One frame may cover several rounds: with duration 0.2 and elapsed 0.5, two rounds end here
    // and the third stands at 0.1.
    while (true) {
      // A duration of 0 counts as finished at once and avoids the division.
      const double t = s->duration > 0 ? std::min(1.0, s->elapsed / s->duration) : 1.0;
      const float linear = static_cast<float>(s->reversed ? 1.0 - t : t);
      if (!reduced_motion) {
        apply_tween(*s, evaluate(s->ease, linear), linear);
      } else if (!repeating_flourish(*s)) {
        apply_tween(*s, evaluate(calm(s->ease), linear), 0.0f);  // an arc's height is 0 at t = 0
      }
      if (t < 1.0) break;
      // The duration must be above 0, since subtracting 0 from the elapsed time would keep this
      // loop running forever.
      const bool repeats = s->loop != LoopMode::Once && s->loops_left != 0 && s->duration > 0;
      if (!repeats) {
        // Marked as ended first, so a completion that calls cancel() on its own handle changes
        // nothing.
        s->alive = false;
        complete(*s);
        break;
      }
      if (s->loops_left > 0) --s->loops_left;
      s->elapsed -= s->duration;  // leftover time carries into the next round
      // PingPong swaps direction for the next round; otherwise the round starts again from the
      // same end.
      if (s->loop == LoopMode::PingPong) s->reversed = !s->reversed;
    }
  }
  // Removal waits until the loop is over, so the indexes used above stay valid.
  std::erase_if(tweens_, [](const auto& s) { return !s->alive; });
}

// Entries are marked and not erased, because a completion may call this while step() is walking
// the vector. Completions are dropped without running.
void TweenRunner::cancel_all() {
  for (auto& s : tweens_) {
    s->alive = false;
    s->on_complete = nullptr;
  }
}

void TweenRunner::cancel(const GameObject& target, TweenProperty property) {
  for (auto& s : tweens_) {
    if (s->alive && s->target.get() == &target && s->property == property) {
      s->alive = false;
      s->on_complete = nullptr;
    }
  }
}

void TweenRunner::cancel(const GameObject& target) {
  for (auto& s : tweens_) {
    if (s->alive && s->target.get() == &target) {
      s->alive = false;
      s->on_complete = nullptr;
    }
  }
}

void TweenRunner::finish(const GameObject& target) {
  const std::size_t count = tweens_.size();  // a completion may add tweens: those stay
  for (std::size_t i = 0; i < count; ++i) {
    std::shared_ptr<TweenState> s = tweens_[i];
    if (s->alive && s->target.get() == &target) finish_now(*s);
  }
}

// Moves the shared state itself, so existing handles keep control and progress is kept. `to` must
// be another runner, as adding to the vector being walked would break the loop. The vector
// shrinks, so call this outside step() and finish(), which index up to a count taken at their
// start.
void TweenRunner::move_owned_by(const GameObject& target, TweenRunner& to) {
  for (auto& s : tweens_) {
    if (s->alive && s->target.get() == &target) {
      to.tweens_.push_back(s);
      s.reset();
    }
  }
  std::erase_if(tweens_, [](const auto& s) { return !s; });
}

std::size_t TweenRunner::size() const {
  // Cancelled tweens stay in the vector until the next step(), so only those alive are counted.
  return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& s) { return s->alive; }));
}

// ---------------------------------------------------------------------------------------

namespace tween {
namespace {

std::shared_ptr<TweenState> state_for(GameObject& target, TweenProperty property, Vec3 to, double duration) {
  auto s = std::make_shared<TweenState>();
  s->property = property;
  s->target = &target;
  // Property and target have to be set before this read. The start is fixed when the tween is
  // made, so a change to the object during a delay does not move it.
  s->from = read_tween_property(*s);
  s->to = to;
  s->duration = duration;
  return s;
}

TweenHandle make(GameObject& target, TweenProperty property, Vec3 to, double duration) {
  return target.scene().tweens().add(state_for(target, property, to, duration));
}

}  // namespace

TweenHandle move(GameObject& t, Vec3 to, double d) { return make(t, TweenProperty::Position, to, d); }
TweenHandle move_local(GameObject& t, Vec3 to, double d) { return make(t, TweenProperty::LocalPosition, to, d); }
TweenHandle move_x(GameObject& t, float x, double d) {
  // The other two coordinates are copied from the current position, so the distance used by
  // at_speed() covers x alone.
  Vec3 p = t.transform().position();
  return make(t, TweenProperty::PositionX, {x, p.y, p.z}, d);
}
TweenHandle move_y(GameObject& t, float y, double d) {
  Vec3 p = t.transform().position();
  return make(t, TweenProperty::PositionY, {p.x, y, p.z}, d);
}
TweenHandle move_local_x(GameObject& t, float x, double d) {
  Vec3 p = t.transform().localPosition();
  return make(t, TweenProperty::LocalPositionX, {x, p.y, p.z}, d);
}
TweenHandle move_local_y(GameObject& t, float y, double d) {
  Vec3 p = t.transform().localPosition();
  return make(t, TweenProperty::LocalPositionY, {p.x, y, p.z}, d);
}
TweenHandle rotate(GameObject& t, Vec3 euler, double d) { return make(t, TweenProperty::Rotation, euler, d); }
TweenHandle rotate_local(GameObject& t, Vec3 euler, double d) {
  return make(t, TweenProperty::LocalRotation, euler, d);
}
TweenHandle scale(GameObject& t, Vec3 to, double d) { return make(t, TweenProperty::Scale, to, d); }
TweenHandle fade(GameObject& t, float alpha, double d) { return make(t, TweenProperty::Opacity, {alpha, 0, 0}, d); }

TweenHandle fill(Image& image, float to, double d) {
  auto s = std::make_shared<TweenState>();
  s->property = TweenProperty::Fill;
  // The object is the target, so step() ends the tween once the object is gone; the image is
  // tracked separately for the write.
  s->target = &image.gameObject();
  s->image = &image;
  s->from = {image.fillAmount, 0, 0};
  s->to = {to, 0, 0};
  s->duration = d;
  return image.scene().tweens().add(std::move(s));
}

TweenHandle value(GameObject& owner, float from, float to, double d, std::function<void(float)> setter) {
  auto s = std::make_shared<TweenState>();
  s->property = TweenProperty::Float;
  // The owner is not changed; it only ties the tween to a scene and a lifetime, so the setter is
  // no longer called once the owner is gone.
  s->target = &owner;
  s->setter = std::move(setter);
  s->from = {from, 0, 0};
  s->to = {to, 0, 0};
  s->duration = d;
  return owner.scene().tweens().add(std::move(s));
}

// The end point is reached along a straight line with the arc added to y, so at_speed() measures
// the straight distance and not the arc.
TweenHandle jump(GameObject& t, Vec3 to, float height, double d) {
  auto s = state_for(t, TweenProperty::Jump, to, d);
  s->jump_height = height;
  return t.scene().tweens().add(std::move(s));
}

}  // namespace tween
}  // namespace engine
