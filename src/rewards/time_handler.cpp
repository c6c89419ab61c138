#include "rewards/time_handler.h"

#include <algorithm>
#include <string>

#include "platform/animator.h"
#include "platform/image.h"
#include "platform/runtime.h"
#include "rewards/local_milliseconds.h"

namespace game {

namespace {

engine::PreferenceStore& prefs() { return *engine::services().prefs; }

}  // namespace

std::int64_t TimeHandler::now_milliseconds() const { return local_milliseconds(engine::services().clock->now()); }

std::int64_t TimeHandler::cool_down_seconds() const { return std::max<std::int64_t>(timer, 0) * 60; }

void TimeHandler::Start() { restore(); }

void TimeHandler::OnDestroy() { save(); }

bool TimeHandler::counting() const { return prefs().GetInt(kRunningKey, 0) == 1; }

std::int64_t TimeHandler::remaining_seconds() const {
  // Time that seems to run backwards counts as none; rounding absorbs a frame's jitter.
  const std::int64_t elapsed_ms = std::max<std::int64_t>(now_milliseconds() - base_moment_, 0);
  const std::int64_t left = base_remaining_ - (elapsed_ms + 500) / 1000;
  return std::clamp<std::int64_t>(left, 0, cool_down_seconds());
}

void TimeHandler::buttonPressed() {
  set_pressable(false);
  hourForCountDown = timer / 60;
  minForCountDown = timer % 60;
  secForCountDown = 0;
  prefs().SetInt(kRunningKey, 1);
  currentMiliSeconds = now_milliseconds();
  prefs().SetString(kMomentKey, format_milliseconds(currentMiliSeconds));
  // The remaining time goes with the moment, so a game closed right after a spin restores it.
  prefs().SetInt(kRemainingKey, static_cast<int>(cool_down_seconds()));
  begin(cool_down_seconds());
}

void TimeHandler::save() {
  if (!counting()) return;
  currentMiliSeconds = now_milliseconds();
  prefs().SetString(kMomentKey, format_milliseconds(currentMiliSeconds));
  prefs().SetInt(kRemainingKey, static_cast<int>(remaining_seconds()));
}

void TimeHandler::restore() {
  if (!counting()) {
    set_pressable(true);
    if (textForSpinWheelTimer) textForSpinWheelTimer->text = kReadyText;
    return;
  }
  set_pressable(false);
  currentMiliSeconds = now_milliseconds();
  const auto stored = parse_milliseconds(prefs().GetString(kMomentKey, ""));
  std::int64_t remaining = 0;  // a moment that cannot be read ends the countdown
  if (stored) {
    storedMiliSeconds = *stored;
    const std::int64_t elapsed = std::max<std::int64_t>(currentMiliSeconds - storedMiliSeconds, 0) / 1000;
    remaining = std::clamp<std::int64_t>(prefs().GetInt(kRemainingKey, 0), 0, cool_down_seconds()) - elapsed;
  }
  begin(std::clamp<std::int64_t>(remaining, 0, cool_down_seconds()));
}

void TimeHandler::begin(std::int64_t remaining) {
  base_moment_ = now_milliseconds();
  base_remaining_ = remaining;
  if (routine_) StopCoroutine(routine_);
  routine_ = StartCoroutine(countdown());
}

// One step at once, then one per second of real time (game time may be held by an advert).
engine::Routine TimeHandler::countdown() {
  for (bool first = true;; first = false) {
    const std::int64_t left = remaining_seconds();
    if (!first && left <= 0) {
      prefs().SetInt(kRunningKey, 0);
      set_pressable(true);
      if (textForSpinWheelTimer) textForSpinWheelTimer->text = kReadyText;
      co_return;
    }
    show(left);
    co_await engine::wait_realtime(1.0);
  }
}

void TimeHandler::show(std::int64_t remaining) {
  hourForCountDown = static_cast<int>(remaining / 3600);
  minForCountDown = static_cast<int>(remaining % 3600 / 60);
  secForCountDown = static_cast<int>(remaining % 60);
  if (textForSpinWheelTimer)
    textForSpinWheelTimer->text = std::to_string(hourForCountDown) + ":" + std::to_string(minForCountDown) + ":" +
                                  std::to_string(secForCountDown);
}

void TimeHandler::set_pressable(bool pressable) {
  if (!SpinBt) return;
  SpinBt->interactable = pressable;
  // Greyed while the cool-down runs, so it reads as not pressable.
  if (auto* image = SpinBt->GetComponent<engine::Image>()) image->color = pressable ? kPressable : kWaiting;
  if (auto* animator = SpinBt->GetComponent<engine::Animator>()) {
    if (pressable) animator->Rebind();
    animator->enabled = pressable;
  }
}

}  // namespace game
