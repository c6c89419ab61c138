/*
 * Pauses and resumes a level from its button or the pause key. Pausing takes two steps: the first
 * disables the button and opens the panel; the second, once the panel is open, silences the
 * ticking, switches off the touch areas and stops game time. Resuming works from what the second
 * step recorded.
 */
#include "level/pause_button.h"

#include "ads/brisko_ads.h"
#include "platform/pointer_dispatcher.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "presentation/dialogs.h"
#include "presentation/sounds_manager.h"

namespace game {

void PauseButton::StartPausePanel() {
  if (pause_btn) pause_btn->interactable = false;
  show_dialog(pausePanel);
}

void PauseButton::PauseGame() {
  SoundsManager* sounds = SoundsManager::find();
  // Only ticking that is playing now is noted, so a level whose last seconds had not begun does
  // not start ticking because of a pause.
  if (sounds && sounds->clock_tiking && sounds->clock_tiking->isPlaying()) {
    SoundsManager::stop(sounds->clock_tiking);
    ticking_paused = true;
  }
  switch_off_enabled_areas(scene(), temp_list);
  paused_ = true;
  // The clock stops first, so the advert that may follow never runs over a live level.
  engine::Runtime::current()->timeScale = 0;
  if (BriskoAds::instance) BriskoAds::instance->Show_Mediation_Interstatial();
}

void PauseButton::ResumeGame() {
  paused_ = false;
  engine::Runtime::current()->timeScale = 1;
  if (pause_btn) pause_btn->interactable = true;
  if (pausePanel) stop_dialog_animation(*pausePanel);
  if (ticking_paused)
    if (SoundsManager* sounds = SoundsManager::find()) SoundsManager::play(sounds->clock_tiking);
  if (pausePanel) close_dialog(*pausePanel, 0.35, engine::Ease::InBounce);
  switch_on_recorded_areas(temp_list);
}

namespace {

// A button a press would reach now: on, and the topmost thing at its centre.
bool pressable(const engine::Ref<engine::Button>& button) {
  if (!button || !button->interactable || !button->isActiveAndEnabled()) return false;
  engine::Vec2 min, max;
  engine::GameObject& object = button->gameObject();
  if (!engine::PointerDispatcher::screen_rect_of(object, min, max)) return false;
  engine::GameObject* hit = engine::PointerDispatcher::hit_test(object.scene(), (min + max) * 0.5f);
  // A hit on a part inside the button counts as a hit on the button.
  return hit && hit->transform().IsChildOf(object);
}

}  // namespace

void PauseButton::Update() {
  if (!scene().GetKeyDown(engine::Key::Pause)) return;
  // While the panel is still opening, paused_ is false but pause_btn is no longer interactable, so
  // a second key press does nothing.
  if (paused_) {
    if (pressable(resume_btn)) ResumeGame();
  } else if (pressable(pause_btn)) {
    StartPausePanel();
  }
}

}  // namespace game
