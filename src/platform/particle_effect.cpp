/*
 * Ages a burst frame by frame: Awake or a caller starts it with Play, and Update ends one that
 * does not loop once its age reaches the duration.
 */
#include "platform/particle_effect.h"

#include <cmath>

#include "platform/scene.h"

namespace engine {

void ParticleEffect::Play() {
  playing_ = true;
  age_ = 0;
}

void ParticleEffect::Stop() { playing_ = false; }

void ParticleEffect::Awake() {
  if (playOnAwake) Play();
}

void ParticleEffect::Update() {
  if (!playing_) return;
  age_ += unscaledTime ? scene().realDeltaTime() : scene().deltaTime();
  if (loop) {
    age_ = std::fmod(age_, kLoopCycle);
  } else if (age_ >= duration) {
    playing_ = false;
  }
}

}  // namespace engine
