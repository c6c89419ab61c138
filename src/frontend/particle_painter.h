#pragma once
// A cheap look for playing particle effects: a dozen dots whose motion follows the effect's
// name ("smoke" grey rising puffs, "fire" orange flicker, "sparkle" and "confetti" bursts).
// Positions are a pure function of the effect's age, so a frame draws the same at any rate.
#include <SDL.h>

#include "platform/particle_effect.h"

namespace frontend {

class ParticlePainter {
 public:
  static constexpr int kParticles = 12;

  // `dot` is a white disc texture; `unit` is the size in pixels of one world (or canvas) unit.
  // `calm` (reduced motion): no bursts of sparkles or confetti, and fire without its flicker.
  static void draw(SDL_Renderer* renderer, SDL_Texture* dot, const engine::ParticleEffect& effect,
                   SDL_FPoint center, float unit, bool calm = false);
};

}  // namespace frontend
