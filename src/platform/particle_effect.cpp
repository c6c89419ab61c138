/*
 * Counts game time from the last Play and ends a burst that does not loop once its duration is
 * reached.
 */
#include "platform/particle_effect.h"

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
  age_ += scene().deltaTime();
  if (!loop && age_ >= duration) playing_ = false;
}

}  // namespace engine
