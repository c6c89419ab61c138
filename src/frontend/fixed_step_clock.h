#pragma once
// Fixed-step timing for the window loop: real time accumulates and is spent in steps of
// exactly 1/60 s, so the game runs the same whatever the frame rate. After a stall (a slow
// frame, a dragged window) at most kMaxSteps run and the rest is dropped: the game slows down
// for a moment instead of racing to catch up.
namespace frontend {

class FixedStepClock {
 public:
  static constexpr double kStep = 1.0 / 60.0;
  static constexpr int kMaxSteps = 5;

  // Adds `real_seconds` of elapsed time; returns how many fixed steps to run now.
  int advance(double real_seconds);
  double pending() const { return accumulator_; }

 private:
  double accumulator_ = 0;
};

}  // namespace frontend
