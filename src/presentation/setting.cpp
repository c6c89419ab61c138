/*
 * Applies the stored music and sound flags when the scene starts, then handles the dialog's
 * buttons. Both flags are inverted: 0 means on and 1 means off. A toggle writes the preference
 * first and then goes through the same apply method as the start, so sound and button picture
 * change together. The reset dialog is driven by restarting named animator states on its first
 * child.
 */
#include "presentation/setting.h"

#include "platform/animator.h"
#include "platform/audio_listener.h"
#include "platform/web_page.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "platform/settings.h"
#include "presentation/brisko.h"
#include "presentation/panel_looks.h"
#include "state/preferences.h"

namespace game {

using panel_looks::show_picture;

// A stored value other than 0 or 1 (a damaged save) reads as off, so the next press of its
// toggle stores a proper 0 again.
void Setting::Start() {
  apply_music(Preferences::music == 0);
  apply_sounds(Preferences::sounds == 0);
}

void Setting::apply_music(bool on) {
  if (bg_sound) {
    // Music that already plays on from the last screen goes on without starting over.
    if (on && !bg_sound->isPlaying()) bg_sound->Play();
    if (!on) bg_sound->Stop();
  }
  show_picture(music_button, on ? music_on_sp : music_off_sp);
}

void Setting::apply_sounds(bool on) {
  if (cam) {
    // Sounds are switched at the scene's listener rather than at single sources.
    if (auto* listener = cam->GetComponent<engine::AudioListener>()) listener->enabled = on;
  }
  show_picture(sound_button, on ? sound_on_sp : sound_off_sp);
}

void Setting::MusicButton() {
  const bool was_on = Preferences::music == 0;
  // From a stored 0 the press writes 1 and stops the music; the next press writes 0 and plays it.
  Preferences::music = was_on ? 1 : 0;
  apply_music(!was_on);
}

void Setting::SoundsButton() {
  const bool was_on = Preferences::sounds == 0;
  Preferences::sounds = was_on ? 1 : 0;
  apply_sounds(!was_on);
}

void Setting::OpenSettingsPanel() {
  brisko_namespace::brisko::click();
  if (scene().name() == "UpgradeScene") {
    // A missing manager, or one that is not a ShopPanelHost, gives a null cast, and the settings
    // panel opens regardless.
    if (auto* host = dynamic_cast<ShopPanelHost*>(ui_manager.get())) host->CLoseShop();
  }
  panel_looks::show(settings_dialouge, true);
}

void Setting::CloseSettingsPanel() {
  brisko_namespace::brisko::click();
  panel_looks::show(settings_dialouge, false);
}

void Setting::restart_reset_animation(const char* state) {
  // The child count is checked first because the animator is looked up on child 0.
  if (!reset_dialogue || reset_dialogue->transform().childCount() == 0) return;
  auto* animator = reset_dialogue->transform().GetChild(0)->GetComponent<engine::Animator>();
  if (!animator) return;
  // Rebinding first clears what the previous state left behind, so opening and closing both start
  // afresh.
  animator->Rebind();
  animator->Play(state);
  animator->enabled = true;
}

void Setting::ShowReset_Dialogue() {
  restart_reset_animation(kResetOpenState);
  panel_looks::show(reset_dialogue, true);
}

// The panel's scale is not touched here; closing is left to the animator state.
void Setting::CloseReset_Dialogue() { restart_reset_animation(kResetCloseState); }

void Setting::ResetGameData() {
  engine::Runtime& runtime = scene().runtime();
  // This clears the whole preference store, not only level progress, so the music and sound flags
  // go too.
  runtime.services().prefs->DeleteAll();
  engine::log_info("settings: every saved value was deleted");
  runtime.LoadScene("MainMenu");
}

void Setting::PrivacypolicyLink() {
  const engine::Services& services = scene().runtime().services();
  if (services.settings) engine::open_web_page(services.settings->web().privacy_policy);
}

void Setting::OpenFeedback() {
  if (feedback_canvas) feedback_canvas->SetActive(true);
}

void Setting::CloseFeedback() {
  if (feedback_canvas) feedback_canvas->SetActive(false);
}

void Setting::ShowAd() {
  // The scene may leave this callback unset, and calling an empty std::function throws.
  if (show_interstitial) show_interstitial();
}

}  // namespace game
