#pragma once
// The one seedable random source of a runtime.
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
  void Seed(std::uint64_t seed) { engine_.seed(seed); }
  // A whole number in [min, max_exclusive); min when max_exclusive <= min.
  int Range(int min, int max_exclusive);
  // A float in [min, max].
  float Range(float min, float max);
  double Value();  // [0, 1)

 private:
  std::mt19937_64 engine_;
};

}  // namespace engine
