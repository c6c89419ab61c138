/*
 * Suspends and resumes routines through a `RoutineState` that a root routine shares with the
 * routines nested in it. Awaiters record there what is being waited for, `step` tests it, and
 * `resume` continues the innermost handle. Ending a routine destroys its root frame first; the
 * emptied state may stay listed until the walk over the list is over.
 */
#include "platform/routine.h"

#include <algorithm>

#include "platform/component.h"
#include "platform/routine_scheduler.h"

namespace engine {

// A nested routine passes control straight back to its parent within the same resume. A root has
// no continuation, so it only marks the state done, and `resume` then destroys the frame.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
  auto& promise = finished.promise();
  if (promise.continuation) {
    promise.state->current = promise.continuation;
    return promise.continuation;
  }
  promise.state->done = true;
  return std::noop_coroutine();
}

// The child adopts the parent's state and becomes `current`, so later resumes enter the child, not
// the waiting parent. Returning its handle starts it at once.
std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  auto& child = handle_.promise();
  child.state = parent.promise().state;
  child.continuation = parent;
  child.state->current = handle_;
  return handle_;
}

namespace detail {

void WaitAwaiter::await_suspend(Routine::Handle h) const noexcept {
  RoutineState& state = *h.promise().state;
  state.wait = kind;
  switch (kind) {
    // Counts from the planned end of the previous wait. A 2 s wait begun at 10 ends at 12; if the
    // step comes at 12.3, a following 1 s wait still ends at 13.
    case RoutineState::Wait::GameTime: state.wake_at = state.logical_time + seconds; break;
    case RoutineState::Wait::RealTime: state.wake_at = state.real_now + seconds; break;
    default: state.wake_at = 0; break;
  }
}

void UntilAwaiter::await_suspend(Routine::Handle h) noexcept {
  RoutineState& state = *h.promise().state;
  state.wait = RoutineState::Wait::Until;
  state.until = std::move(condition);
}

}  // namespace detail

RoutineScheduler::~RoutineScheduler() {
  for (auto& state : states_) {
    // Nested routines are owned by the frames awaiting them, so destroying the root frees the
    // whole chain.
    if (state->root) state->root.destroy();
  }
}

RoutineHandle RoutineScheduler::start(Component& owner, Routine routine, double game_time,
                                      double real_time, std::uint64_t frame) {
  if (!routine.valid()) return {};
  // Ids start at 1 because 0 is the empty handle. One counter serves every scheduler, so a moved
  // routine's id cannot clash in its new one.
  static std::uint64_t next_id = 1;
  auto state = std::make_unique<RoutineState>();
  state->id = next_id++;
  state->root = routine.release();
  state->current = state->root;
  state->owner = &owner;
  state->owner_life = owner.life();
  state->logical_time = game_time;
  state->real_now = real_time;
  state->last_frame = frame;
  state->root.promise().state = state.get();
  RoutineState& ref = *state;
  const RoutineHandle handle(ref.id);
  states_.push_back(std::move(state));
  game_time_ = game_time;
  real_time_ = real_time;
  resume(ref);  // may finish and free `ref`
  return handle;
}

void RoutineScheduler::resume(RoutineState& state) {
  state.wait = RoutineState::Wait::None;
  state.real_now = real_time_;
  state.running = true;
  state.current.resume();
  state.running = false;
  if (state.done || state.stop_requested) finish(state);
}

// A frame must not be destroyed while it executes, so a routine that stops itself is only flagged
// here, and `resume` calls again after it suspends.
void RoutineScheduler::finish(RoutineState& state) {
  if (state.running) {
    state.stop_requested = true;  // destroyed once it suspends
    return;
  }
  if (state.root) state.root.destroy();
  state.root = {};
  state.current = {};
  state.until = nullptr;
  if (!stepping_) compact();
}

void RoutineScheduler::compact() {
  std::erase_if(states_, [](const auto& s) { return !s->root; });
}

void RoutineScheduler::stop(RoutineHandle handle) {
  for (auto& state : states_) {
    if (state->id == handle.id() && state->root) {
      finish(*state);
      return;
    }
  }
}

void RoutineScheduler::stop_all(const Component& owner) {
  // Restored rather than cleared: when a routine calls this during `step`, compacting would shift
  // the indices that loop is using.
  const bool was_stepping = stepping_;
  stepping_ = true;  // keep indices stable while finishing several
  for (std::size_t i = 0; i < states_.size(); ++i) {
    RoutineState& state = *states_[i];
    if (state.owner == &owner && state.root) finish(state);
  }
  stepping_ = was_stepping;
  if (!stepping_) compact();
}

bool RoutineScheduler::is_running(RoutineHandle handle) const {
  return std::any_of(states_.begin(), states_.end(), [&](const auto& s) {
    return s->id == handle.id() && s->root && !s->stop_requested;
  });
}

void RoutineScheduler::step(double game_time, double real_time, std::uint64_t frame) {
  game_time_ = game_time;
  real_time_ = real_time;
  stepping_ = true;
  // Routines started during this step land beyond `count` and are not visited until a later one.
  const std::size_t count = states_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineState& state = *states_[i];
    if (!state.root || state.running) continue;
    if (!state.owner_life->alive) {
      finish(state);
      continue;
    }
    if (state.last_frame == frame) continue;  // started or resumed this frame already
    bool ready = false;
    switch (state.wait) {
      case RoutineState::Wait::GameTime:
        // The small tolerance keeps rounding in the summed clock from delaying a wake by a frame.
        ready = game_time + 1e-9 >= state.wake_at;
        if (ready) state.logical_time = state.wake_at;
        break;
      case RoutineState::Wait::RealTime:
        ready = real_time + 1e-9 >= state.wake_at;
        if (ready) state.logical_time = game_time;
        break;
      case RoutineState::Wait::Frame:
      case RoutineState::Wait::None:
        ready = true;
        state.logical_time = game_time;
        break;
      case RoutineState::Wait::Until:
        ready = state.until && state.until();
        if (ready) state.logical_time = game_time;
        break;
    }
    if (!ready) continue;
    state.last_frame = frame;
    resume(state);
  }
  stepping_ = false;
  compact();
}

void RoutineScheduler::move_owned_by(const Component& owner, RoutineScheduler& target, double game_shift,
                                     double real_shift, std::uint64_t target_frame) {
  for (auto& state : states_) {
    if (state->owner != &owner || !state->root) continue;
    // With a shift of 47, a wake time of 50 becomes 3 on the new clock, the same 3 s left.
    state->logical_time -= game_shift;
    state->real_now -= real_shift;
    if (state->wait == RoutineState::Wait::GameTime) state->wake_at -= game_shift;
    if (state->wait == RoutineState::Wait::RealTime) state->wake_at -= real_shift;
    state->last_frame = target_frame;  // free to resume in the new scene's first frame
    target.states_.push_back(std::move(state));
  }
  // Moved entries are now null and must go before other loops dereference them.
  std::erase_if(states_, [](const auto& s) { return !s; });
}

std::size_t RoutineScheduler::size() const {
  return static_cast<std::size_t>(
      std::count_if(states_.begin(), states_.end(), [](const auto& s) { return s->root; }));
}

}  // namespace engine
