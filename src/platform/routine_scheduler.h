#pragma once
// Runs the routines of one scene in the routines step of each frame.
#include <memory>
#include <vector>

#include "platform/routine.h"

namespace engine {

class Component;

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Starts `routine` for `owner` and runs it up to its first wait.
  RoutineHandle start(Component& owner, Routine routine, double game_time, double real_time,
                      std::uint64_t frame);
  void stop(RoutineHandle handle);
  void stop_all(const Component& owner);
  bool is_running(RoutineHandle handle) const;

  // The routines step: resumes every routine whose wait is over.
  void step(double game_time, double real_time, std::uint64_t frame);

  // Hands the routines of `owner` to another scene's scheduler (objects that survive loads).
  // Each scene's clocks start at 0: a wait keeps the time it had left, measured on the new
  // scene's clocks, which stand `game_shift` and `real_shift` seconds behind the old ones.
  void move_owned_by(const Component& owner, RoutineScheduler& target, double game_shift, double real_shift,
                     std::uint64_t target_frame);
  std::size_t size() const;

 private:
  void resume(RoutineState& state);
  void finish(RoutineState& state);
  void compact();

  std::vector<std::unique_ptr<RoutineState>> states_;
  bool stepping_ = false;
  double game_time_ = 0;
  double real_time_ = 0;
};

}  // namespace engine
