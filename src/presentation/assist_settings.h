#pragma once
// The assist and accessibility page of the settings dialog: a relaxed pace for the level clock
// and the customers, the text size, reduced motion, play without dragging and full screen.
// Every choice is saved at once and takes effect at once, the pace from the next level on. The
// screens are laid out for the text size when they are built, so a new text size builds the
// screen again, with this page open on it.
#include <array>
#include <string>

#include "platform/button.h"
#include "platform/component.h"

namespace game {

class AssistSettings : public engine::Component {
 public:
  ENGINE_COMPONENT(AssistSettings)
  static constexpr const char* kPanelName = "assist_dialog";  // its marker's name
  engine::Ref<engine::GameObject> assist_dialog;  // shown by scale (1, 1, 1), hidden by (0, 0, 1)
  // One button per choice, in the order of Assists::kPaces and Assists::kTextSizes.
  std::array<engine::Ref<engine::Button>, 3> pace_buttons, text_size_buttons;
  engine::Ref<engine::Button> reduced_motion_button, play_without_dragging_button, full_screen_button;
  std::string choice_sp, chosen_sp;   // a choice, and the one chosen (marked with a tick)
  std::string toggle_on_sp, toggle_off_sp;  // the knob right with a tick, or left

  void Start() override;

  void OpenAssistPanel();
  void CloseAssistPanel();
  void ChoosePace(int percent);
  void ChooseTextSize(int percent);
  void ReducedMotionButton();
  void PlayWithoutDraggingButton();
  void FullScreenButton();

 private:
  void show_choices();
  void applied();
  void lay_out_again();
};

}  // namespace game
