#pragma once
// The pause menu: the panel opens, then game time and every touch area stop until resume.
#include "level/touch_freeze.h"
#include "platform/button.h"
#include "platform/component.h"

namespace game {

class PauseButton : public engine::Component {
 public:
  ENGINE_COMPONENT(PauseButton)
  engine::Ref<engine::GameObject> pausePanel;
  engine::Ref<engine::Button> pause_btn;
  AreaList temp_list;
  bool ticking_paused = false;

  void StartPausePanel();
  // Runs when the panel has opened (an event at the end of its opening clip).
  void PauseGame();
  void ResumeGame();
};

}  // namespace game
