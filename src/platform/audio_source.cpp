#include "platform/audio_source.h"

#include "platform/scene.h"

namespace engine {

void AudioSource::Play() {
  playing_ = true;
  heard_ = 0;
  ++plays_;
  ++generation_;
}

void AudioSource::Stop() { playing_ = false; }

void AudioSource::Awake() {
  if (playOnAwake) Play();
}

void AudioSource::Update() {
  if (!playing_ || loop) return;
  // Sounds are heard in real time, paused game or not.
  heard_ += scene().realDeltaTime();
  if (heard_ >= length) playing_ = false;
}

}  // namespace engine
