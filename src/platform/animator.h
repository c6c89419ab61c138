#pragma once
// Plays simple clips defined by the scene: key frames of scale, opacity, local position or
// rotation, with events at given times. Enabling the component plays the default clip from
// its first frame; `Play` switches clips; disabling freezes it where it is. With reduced
// motion (AccessOptions) a clip keeps its length and events, but a track goes straight from
// its first key to its last (no overshoot between), and a looping turn or scale holds still.
#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"

namespace engine {

struct AnimationKey {
  float time = 0;
  Vec3 value;
};

enum class AnimatedProperty { Scale, Opacity, LocalPosition, Rotation };

struct AnimationTrack {
  AnimatedProperty property = AnimatedProperty::Scale;
  std::vector<AnimationKey> keys;  // sorted by time; values between keys are linear
};

struct AnimationEvent {
  float time = 0;
  std::function<void()> action;
};

struct AnimationClip {
  std::string name;
  float length = 1;
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;
};

class Animator : public Component {
 public:
  ENGINE_COMPONENT(Animator)
  std::vector<AnimationClip> clips;  // the first is the default clip
  bool unscaledTime = false;         // keeps playing while the game is paused

  void Rebind() { restart_ = true; }  // back to the first frame of the default clip
  void Play(const std::string& clip_name);
  const std::string& current_clip() const { return current_; }
  float clip_time() const { return time_; }

  // Called by the scene in the tweens step.
  void advance(double dt);

 private:
  const AnimationClip* clip() const;
  void apply(const AnimationClip& c, float t);
  std::string current_;
  float time_ = 0;
  bool restart_ = true;
};

}  // namespace engine
