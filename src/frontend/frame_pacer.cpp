/*
 * Keeps a schedule of frame start times and tells the caller how long to sleep until the next one.
 */
#include "frontend/frame_pacer.h"

#include <algorithm>

namespace frontend {

FramePacer::FramePacer(double frames_per_second) : period_(1.0 / std::max(frames_per_second, 1.0)) {}

double FramePacer::before_frame(double now) {
  if (next_ < 0 || now - next_ >= period_) next_ = now;
  const double wait = std::max(next_ - now, 0.0);
  next_ += period_;
  return wait;
}

}  // namespace frontend
