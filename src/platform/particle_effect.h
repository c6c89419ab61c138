#pragma once
// A particle effect: play, stop, is playing. The frontend draws a cheap burst while it plays.
#include <string>

#include "platform/component.h"

namespace engine {

class ParticleEffect : public Component {
 public:
  ENGINE_COMPONENT(ParticleEffect)
  std::string effect = "sparkle";  // look: "smoke", "fire", "sparkle", "confetti", ...
  Color color{1, 0.9f, 0.4f, 1};
  bool loop = false;
  double duration = 1.0;           // seconds (of game time, unless unscaled) of a burst that does not loop
  bool playOnAwake = false;
  bool unscaledTime = false;       // keeps playing while the game is paused
  // A looping effect's age goes round in this many seconds, so it keeps its precision however
  // long the effect plays; a look that repeats uses periods that divide it.
  static constexpr double kLoopCycle = 24.0;

  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  double age() const { return age_; }
  void Awake() override;
  void Update() override;

 private:
  bool playing_ = false;
  double age_ = 0;
};

}  // namespace engine
