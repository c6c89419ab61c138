#pragma once
// A sound source: play, stop, is playing. The frontend plays its clip; headless runs keep the
// state, with a clip playing for its nominal length.
#include <string>

#include "platform/component.h"

namespace engine {

class AudioSource : public Component {
 public:
  ENGINE_COMPONENT(AudioSource)
  std::string clip;
  bool loop = false;
  float volume = 1.0f;
  double length = 0.5;  // seconds a clip that does not loop is heard
  bool playOnAwake = false;

  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  int play_count() const { return plays_; }
  // Bumped at every Play, so the frontend can tell a restart from a sound still playing.
  unsigned generation() const { return generation_; }
  void Awake() override;
  void Update() override;

 private:
  bool playing_ = false;
  double heard_ = 0;
  int plays_ = 0;
  unsigned generation_ = 0;
};

}  // namespace engine
