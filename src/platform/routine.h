#pragma once
// Timed sequences as C++20 coroutines:
//
//   engine::Routine Customer::walk_in() {
//     co_await engine::wait(2.0);      // seconds of game time
//     co_await engine::next_frame();
//     co_await other_routine();        // runs a nested sequence to its end
//   }
//
// A routine is started by its owning component (Component::StartCoroutine), runs at once up
// to its first wait, and is resumed by the scene's scheduler in the routines step of the
// frame. Waits are measured from the moment the previous wait ended, so leftover time
// carries into the next step of a sequence.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;
struct RoutineState;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() noexcept { std::terminate(); }
  };

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { destroy(); }

  Handle release() { return std::exchange(handle_, {}); }
  bool valid() const { return static_cast<bool>(handle_); }

  // Awaiting a routine from another runs it as a nested step.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

 private:
  void destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// How the innermost running step of a routine is waiting.
struct RoutineState {
  enum class Wait { None, GameTime, RealTime, Frame, Until };
  std::uint64_t id = 0;
  Routine::Handle root;
  std::coroutine_handle<> current;
  Component* owner = nullptr;
  std::shared_ptr<struct LifeToken> owner_life;
  Wait wait = Wait::None;
  double wake_at = 0;        // game or real seconds, by `wait`
  double logical_time = 0;   // when the previous wait ended, in game seconds
  double real_now = 0;       // unscaled seconds at the latest resume
  std::function<bool()> until;
  std::uint64_t last_frame = 0;
  bool running = false;
  bool done = false;
  bool stop_requested = false;
};

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::uint64_t id) : id_(id) {}
  std::uint64_t id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }
  friend bool operator==(RoutineHandle, RoutineHandle) = default;

 private:
  std::uint64_t id_ = 0;
};

namespace detail {
struct WaitAwaiter {
  RoutineState::Wait kind;
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};
struct UntilAwaiter {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};
}  // namespace detail

// Waits this many seconds of game time (stands still while the time scale is 0).
inline detail::WaitAwaiter wait(double seconds) { return {RoutineState::Wait::GameTime, seconds}; }
// Waits this many seconds of unscaled time.
inline detail::WaitAwaiter wait_realtime(double seconds) { return {RoutineState::Wait::RealTime, seconds}; }
// Resumes in the routines step of the next frame.
inline detail::WaitAwaiter next_frame() { return {RoutineState::Wait::Frame, 0}; }
// Resumes in the first routines step in which the condition holds.
inline detail::UntilAwaiter wait_until(std::function<bool()> condition) { return {std::move(condition)}; }

}  // namespace engine
