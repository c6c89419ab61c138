#pragma once
// The prize wheel's cool-down and its spin button. Spinning starts a countdown of `timer`
// minutes; while it runs the button is disabled and still, and the remaining time shows as
// hours:minutes:seconds without leading zeros ("23:5:9"). The countdown follows the wall
// clock and is saved with the moment it was saved at, so it survives scene changes, the
// game being paused and the game being closed.
//
// The remaining time is always 0 .. cool-down: a clock set back, a change of daylight saving
// time or a stored moment that cannot be read never makes it negative or longer; an
// unreadable moment ends the countdown.
#include <cstdint>

#include "platform/button.h"
#include "platform/component.h"
#include "platform/text.h"

namespace game {

class TimeHandler : public engine::Component {
 public:
  ENGINE_COMPONENT(TimeHandler)
  static constexpr const char* kRunningKey = "isTimerRunningForSpinWheel";
  static constexpr const char* kMomentKey = "SpinWheelTimeInMiliSecondsToStore";
  static constexpr const char* kRemainingKey = "SpinWheelTimeToStore";
  static constexpr const char* kReadyText = "Free spin!";
  static constexpr engine::Color kPressable{1, 1, 1, 1};
  static constexpr engine::Color kWaiting{0.45f, 0.45f, 0.45f, 1};

  engine::Ref<engine::Button> SpinBt;  // with an animator that plays while it is pressable
  engine::Ref<engine::Text> textForSpinWheelTimer;
  int hourForCountDown = 0, minForCountDown = 0, secForCountDown = 0;
  int timer = 1440;  // cool-down in minutes
  std::int64_t currentMiliSeconds = 0, storedMiliSeconds = 0;

  void Start() override;
  void OnDestroy() override;

  // Called by the wheel when it is spun: a new countdown of `timer` minutes.
  void buttonPressed();
  bool counting() const;
  // Whole seconds left now, 0 .. the cool-down.
  std::int64_t remaining_seconds() const;

 private:
  engine::Routine countdown();
  void restore();
  void save();
  void begin(std::int64_t remaining);
  void set_pressable(bool pressable);
  void show(std::int64_t remaining);
  std::int64_t now_milliseconds() const;
  std::int64_t cool_down_seconds() const;

  engine::RoutineHandle routine_;
  std::int64_t base_moment_ = 0;     // when `base_remaining_` was true
  std::int64_t base_remaining_ = 0;  // seconds left at that moment
};

}  // namespace game
