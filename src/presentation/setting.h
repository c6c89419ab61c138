#pragma once
// The settings dialog of the menus, maps and upgrade screens: music and sound toggles, the
// reset of all game data, the privacy page, the feedback form and an advert button.
#include <functional>
#include <string>

#include "platform/audio_source.h"
#include "platform/button.h"
#include "platform/component.h"

namespace game {

// What the settings dialog asks of the upgrade screen it stands on (its controller lives in a
// layer above this one and implements this).
class ShopPanelHost {
 public:
  virtual void CLoseShop() = 0;

 protected:
  ~ShopPanelHost() = default;
};

class Setting : public engine::Component {
 public:
  ENGINE_COMPONENT(Setting)
  static constexpr const char* kResetOpenState = "reset_dialogue_anim";
  static constexpr const char* kResetCloseState = "reset_dialogue_off";

  engine::Ref<engine::GameObject> settings_dialouge;
  engine::Ref<engine::GameObject> reset_dialogue;  // its child 0 carries the animator
  engine::Ref<engine::AudioSource> bg_sound;
  engine::Ref<engine::Component> ui_manager;  // a ShopPanelHost: the world-1 upgrade screen's controller
  engine::Ref<engine::GameObject> cam;        // carries the scene's audio listener
  engine::Ref<engine::Button> music_button, sound_button;
  std::string music_on_sp, music_off_sp, sound_on_sp, sound_off_sp;
  engine::Ref<engine::GameObject> feedback_canvas;
  // The ad controller's interstitial request, wired by the scene (the controller sits above).
  std::function<void()> show_interstitial;

  void Start() override;

  void OpenSettingsPanel();
  void CloseSettingsPanel();
  void MusicButton();
  void SoundsButton();
  void ShowReset_Dialogue();
  void CloseReset_Dialogue();
  void ResetGameData();
  void PrivacypolicyLink();
  void OpenFeedback();
  void CloseFeedback();
  void ShowAd();

 private:
  void apply_music(bool on);
  void apply_sounds(bool on);
  void restart_reset_animation(const char* state);
};

}  // namespace game
