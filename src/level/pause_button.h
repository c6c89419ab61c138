#pragma once
// The pause menu: the panel opens, then game time and every touch area stop until resume.
// The pause key (Space or P) does what a press on the pause button does, and from the open
// menu what a press on its resume button does, when that button could be pressed (shown,
// on, and not covered by a pop-up).
#include "level/touch_freeze.h"
#include "platform/button.h"
#include "platform/component.h"

namespace game {

class PauseButton : public engine::Component {
 public:
  ENGINE_COMPONENT(PauseButton)
  engine::Ref<engine::GameObject> pausePanel;
  engine::Ref<engine::Button> pause_btn;
  engine::Ref<engine::Button> resume_btn;  // the pause menu's
  AreaList temp_list;
  bool ticking_paused = false;

  void StartPausePanel();
  // Runs when the panel has opened (an event at the end of its opening clip).
  void PauseGame();
  void ResumeGame();
  void Update() override;

 private:
  bool paused_ = false;  // the menu has opened and stopped the game
};

}  // namespace game
