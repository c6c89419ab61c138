#include "frontend/fixed_step_clock.h"

#include <algorithm>
#include <cmath>

namespace frontend {

int FixedStepClock::advance(double real_seconds) {
  accumulator_ += std::max(real_seconds, 0.0);
  int steps = 0;
  // The small tolerance keeps a 60 Hz display from skipping a step to rounding.
  while (accumulator_ >= kStep - 1e-9 && steps < kMaxSteps) {
    accumulator_ -= kStep;
    ++steps;
  }
  if (steps == kMaxSteps) accumulator_ = std::fmod(accumulator_, kStep);
  accumulator_ = std::max(accumulator_, 0.0);
  return steps;
}

}  // namespace frontend
