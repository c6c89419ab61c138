/*
 * Draws a particle effect as copies of one dot texture, each worked out afresh from the particle's
 * number and the effect's age, so nothing is remembered between frames. The effect's name picks a
 * look, the look's function returns a Dot in units with y up, and the drawing loop converts that
 * to pixels with y down. Fixed noise per particle spreads the dots apart. The shared texture's
 * colour and alpha are changed for each dot and set back to white and opaque at the end.
 */
#include "frontend/particle_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace frontend {
namespace {

// A fixed pseudo-random number in [0, 1) per particle and channel.
float noise(int particle, int channel) {
  // Unsigned arithmetic may wrap freely here. Keeping 16 bits and dividing by 65536 gives at most
  // 65535/65536, so 1 is never reached.
  unsigned h = static_cast<unsigned>(particle) * 374761393u + static_cast<unsigned>(channel) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65536.0f;
}

struct Dot {
  float x = 0, y = 0;   // offset from the centre in units, y up
  float size = 0;       // diameter in units
  float r = 1, g = 1, b = 1, a = 1;
};

enum class Look { Smoke, Fire, Sparkle, Confetti };

// The first match wins, so a name holding both "smoke" and "fire" is smoke; a name that matches
// nothing sparkles.
Look look_of(const std::string& effect) {
  if (effect.find("smoke") != std::string::npos || effect.find("steam") != std::string::npos) return Look::Smoke;
  if (effect.find("fire") != std::string::npos || effect.find("flame") != std::string::npos) return Look::Fire;
  if (effect.find("confetti") != std::string::npos) return Look::Confetti;
  return Look::Sparkle;
}

Dot smoke(int i, float age) {
  const float period = 1.6f;
  // The noise staggers the puffs: a value of 0.5 adds 0.8 s, so at age 0 that puff is already at t
  // = 0.5.
  const float t = std::fmod(age + noise(i, 0) * period, period) / period;
  const float grey = 0.72f + 0.15f * noise(i, 1);
  // Alpha falls to 0 as t nears 1, so a puff has faded out by the time it returns to the bottom.
  return {(noise(i, 2) - 0.5f) * 0.5f + 0.12f * std::sin(t * 6 + static_cast<float>(i)), t * 1.6f,
          0.25f + 0.45f * t, grey, grey, grey + 0.03f, 0.55f * (1 - t)};
}

// `calm`: the flames rise without flickering.
Dot fire(int i, float age, bool calm) {
  const float period = 0.6f;
  const float t = std::fmod(age + noise(i, 0) * period, period) / period;
  // Five flickers a second: a period that divides the looping age's cycle.
  const float flicker =
      calm ? 0.85f : 0.7f + 0.3f * std::sin(age * 10 * std::numbers::pi_v<float> + static_cast<float>(i) * 1.7f);
  // The sideways offset shrinks with t, drawing the flame to a point, while green climbs from 0.45
  // to 0.9 and turns orange to yellow.
  return {(noise(i, 2) - 0.5f) * 0.45f * (1 - t), t * 0.8f, 0.35f * (1 - 0.6f * t), 1.0f, 0.45f + 0.45f * t,
          0.1f, flicker * (1 - t)};
}

Dot sparkle(int i, float t, const engine::Color& c) {
  // Directions are 30 degrees apart, each pushed on by up to one radian of noise.
  const float angle = static_cast<float>(i) / ParticlePainter::kParticles * 2 * std::numbers::pi_v<float> + noise(i, 0);
  const float r = t * (0.6f + 0.6f * noise(i, 1));
  return {std::cos(angle) * r, std::sin(angle) * r, 0.22f * (1 - t) + 0.05f, c.r, c.g, c.b, c.a * (1 - t)};
}

Dot confetti(int i, float t) {
  static constexpr float kColours[][3] = {{1, 0.3f, 0.3f}, {0.3f, 0.7f, 1}, {1, 0.85f, 0.2f}, {0.4f, 0.9f, 0.4f}, {0.9f, 0.4f, 0.9f}};
  const float* c = kColours[i % 5];
  const float vx = (noise(i, 0) - 0.5f) * 3, vy = 2 + 1.5f * noise(i, 1);
  // A launch speed of 2 peaks near t = 0.29 and ends at 2 - 3.5 = -1.5, below the centre.
  return {vx * t, vy * t - 3.5f * t * t, 0.16f, c[0], c[1], c[2], 1 - t * t};
}

// Adding 0.5 before the cut rounds to nearest: 0.5 becomes 128.
std::uint8_t byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

void ParticlePainter::draw(SDL_Renderer* renderer, SDL_Texture* dot, const engine::ParticleEffect& effect,
                           SDL_FPoint center, float unit, bool calm) {
  if (!dot || unit <= 0) return;
  const Look look = look_of(effect.effect);
  if (calm && (look == Look::Sparkle || look == Look::Confetti)) return;
  const float age = static_cast<float>(effect.age());
  // A burst that does not loop plays once over its duration; a looping one cycles each second.
  // The looks' periods (1.6 s, 0.6 s, 1 s, 0.2 s) divide engine::ParticleEffect::kLoopCycle.
  const float burst_t = effect.loop ? std::fmod(age, 1.0f)
                                    : std::clamp(age / static_cast<float>(std::max(effect.duration, 0.05)), 0.0f, 1.0f);
  for (int i = 0; i < kParticles; ++i) {
    Dot d;
    switch (look) {
      case Look::Smoke: d = smoke(i, age); break;
      case Look::Fire: d = fire(i, age, calm); break;
      case Look::Sparkle: d = sparkle(i, burst_t, effect.color); break;
      case Look::Confetti: d = confetti(i, burst_t); break;
    }
    const float px = d.size * unit;
    // A finished burst stays at t = 1, where its alpha is 0, so its dots are skipped here.
    if (px < 0.5f || d.a <= 0) continue;
    SDL_SetTextureColorMod(dot, byte(d.r), byte(d.g), byte(d.b));
    SDL_SetTextureAlphaMod(dot, byte(d.a));
    const SDL_FRect dst{center.x + d.x * unit - px / 2, center.y - d.y * unit - px / 2, px, px};
    SDL_RenderCopyF(renderer, dot, nullptr, &dst);
  }
  SDL_SetTextureColorMod(dot, 255, 255, 255);
  SDL_SetTextureAlphaMod(dot, 255);
}

}  // namespace frontend
