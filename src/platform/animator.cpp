#include "platform/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"

namespace engine {
namespace {

// With value 1 at time 0 and 2 at 0.5, time 0.25 gives 1.5. Times outside the keys hold the
// nearest key.
Vec3 sample(const AnimationTrack& track, float t) {
  if (track.keys.empty()) return {};
  if (t <= track.keys.front().time) return track.keys.front().value;
  for (std::size_t i = 1; i < track.keys.size(); ++i) {
    const auto& a = track.keys[i - 1];
    const auto& b = track.keys[i];
    if (t <= b.time) {
      const float span = b.time - a.time;
      return span > 0 ? lerp(a.value, b.value, (t - a.time) / span) : b.value;
    }
  }
  return track.keys.back().value;
}

// A track under reduced motion: a plain change from the first key to the last over the same
// time, or, for a turn or a scale that loops, the first key throughout.
Vec3 sample_calmly(const AnimationTrack& track, float t, bool loops) {
  if (track.keys.size() < 2) return sample(track, t);
  const bool flourish = track.property == AnimatedProperty::Scale || track.property == AnimatedProperty::Rotation;
  if (loops && flourish) return track.keys.front().value;
  const AnimationKey& first = track.keys.front();
  const AnimationKey& last = track.keys.back();
  if (t <= first.time) return first.value;
  if (t >= last.time) return last.value;
  return lerp(first.value, last.value, (t - first.time) / (last.time - first.time));
}

}  // namespace

void Animator::Play(const std::string& clip_name) {
  current_ = clip_name;
  time_ = 0;
  restart_ = false;
  if (const AnimationClip* c = clip()) apply(*c, 0);
}

const AnimationClip* Animator::clip() const {
  for (const auto& c : clips) {
    if (c.name == current_) return &c;
  }
  return clips.empty() ? nullptr : &clips.front();
}

void Animator::apply(const AnimationClip& c, float t) {
  Transform& tr = gameObject().transform();
  const bool calm = scene().runtime().access.reduced_motion;
  for (const auto& track : c.tracks) {
    const Vec3 v = calm ? sample_calmly(track, t, c.loop) : sample(track, t);
    switch (track.property) {
      case AnimatedProperty::Scale: tr.setLocalScale(v); break;
      case AnimatedProperty::LocalPosition: tr.setLocalPosition(v); break;
      case AnimatedProperty::Rotation: tr.setLocalEulerAngles(v); break;
      case AnimatedProperty::Opacity:
        if (auto* s = gameObject().GetComponent<SpriteRenderer>()) s->color.a = v.x;
        if (auto* i = gameObject().GetComponent<Image>()) i->color.a = v.x;
        if (auto* x = gameObject().GetComponent<Text>()) x->color.a = v.x;
        break;
    }
  }
}

void Animator::advance(double dt) {
  if (restart_) {
    restart_ = false;
    current_ = clips.empty() ? std::string() : clips.front().name;
    time_ = 0;
    if (const AnimationClip* c = clip()) apply(*c, 0);
  }
  const AnimationClip* c = clip();
  if (!c) return;
  const float before = time_;
  if (!c->loop && before >= c->length) return;  // finished: hold the last frame
  time_ += static_cast<float>(dt);
  // A looping clip's time stays within one length, so a frame costs the same however long
  // the clip has played and the time keeps its precision.
  if (c->loop && c->length > 0) time_ = std::fmod(time_, c->length);
  apply(*c, std::min(time_, c->length));
  for (const auto& e : c->events) {
    const bool passed = c->loop ? false : (before < e.time && time_ >= e.time) || (before == 0 && e.time == 0);
    if (passed && e.action) e.action();
  }
}

}  // namespace engine
