/*
 * Shapes linear progress into eased progress. Callers enter through evaluate, which clamps t
 * first; the helpers rely on that range. Some curves go above 1 on the way.
 */
#include "platform/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Four parabolas that meet at 1: the first gets there at t = 1 / 2.75, and the later ones dip to
// 0.75, 0.9375 and 0.984375.
float out_bounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float out_elastic(float t) {
  // At t = 1 the formula gives about 1.0005, so the ends bypass it.
  if (t <= 0 || t >= 1) return t;
  constexpr float c4 = 2 * std::numbers::pi_v<float> / 3;
  return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
}

// Overshoots and settles, like the spring curve of common tween libraries.
float spring(float t) {
  const float s = (std::sin(t * std::numbers::pi_v<float> * (0.2f + 2.5f * t * t * t)) *
                       std::pow(1 - t, 2.2f) +
                   t) *
                  (1 + 1.2f * (1 - t));
  return t >= 1 ? 1 : s;
}

}  // namespace

float evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::Spring: return spring(t);
    case Ease::InBounce: return 1 - out_bounce(1 - t);
    case Ease::OutBounce: return out_bounce(t);
    case Ease::OutElastic: return out_elastic(t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
  }
  return t;
}

}  // namespace engine
