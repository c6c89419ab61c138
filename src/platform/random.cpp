/*
 * Draws every number from one engine, so for a given seed the order of calls decides the results.
 */
#include "platform/random.h"

namespace engine {

int Random::Range(int min, int max_exclusive) {
  if (max_exclusive <= min) return min;
  // Both ends are inclusive here, hence the minus one: Range(0, 3) gives 0, 1 or 2.
  std::uniform_int_distribution<int> dist(min, max_exclusive - 1);
  return dist(engine_);
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  std::uniform_real_distribution<float> dist(min, max);
  return dist(engine_);
}

double Random::Value() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

}  // namespace engine
