#pragma once
// The start scene's privacy notice and the back-key pop-ups of every other scene. The object
// carrying this component is the pop-up root: its animator pops it in, and its children are
// the three panels. While a back-key pop-up is shown, game time stands still.
#include <string>
#include <vector>

#include "platform/audio_source.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/particle_effect.h"

namespace game {

class PopUpScript : public engine::Component {
 public:
  ENGINE_COMPONENT(PopUpScript)
  engine::Ref<engine::GameObject> privacy_policy;
  engine::Ref<engine::GameObject> exit_game;
  engine::Ref<engine::GameObject> rate_game;
  std::string Android_Rate_us_link;
  std::string Android_MoreGame_link;
  std::string Android_Privacy_policy_link;
  std::vector<std::string> In_House_Game_links;  // addressed from 1
  engine::Ref<engine::AudioSource> anim_sound;
  engine::Ref<engine::AudioSource> click_sound;
  engine::Ref<engine::ParticleEffect> particles;

  static constexpr int kStartPosition = 0;
  static constexpr int kMenuPosition = 1;
  static constexpr int kExitPosition = 2;  // the back key offers to leave the game here

  void Start() override;
  void Update() override;

  void accept_btn_fun();
  void rate_btn_fun();
  void more_btn_fun();
  void privacy_btn_fun();
  void exit_game_btn_fun();
  void later_btn_fun();
  void no_btn();
  void stop_animator();
  void In_House_Advertisement(int n);

 private:
  void play_click() const;
  void pop_in();
  // The time scale the scene ran at is kept while the pop-up is up and comes back when it
  // closes without leaving, so a pause under it stays a pause.
  void hold_game_time();
  void release_game_time();
  bool holding_time_ = false;
  double held_time_scale_ = 1;
};

}  // namespace game
