/*
 * Turns button presses on the assist page into saved preferences, applies them to the runtime and
 * redraws the buttons from the resulting settings. Most choices pass through applied(), while full
 * screen sets the runtime directly. A changed text size also reloads the scene, and a flag held by
 * the runtime tells the new instance's Start to open the page again.
 */
#include "presentation/assist_settings.h"

#include "platform/image.h"
#include "platform/panel.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "presentation/assists.h"
#include "presentation/brisko.h"
#include "presentation/panel_looks.h"
#include "state/preferences.h"

namespace game {
namespace {

using panel_looks::show_picture;

// Any stored value other than 1 counts as off, so it becomes 1.
void flip(const IntPref& pref) { pref = pref == 1 ? 0 : 1; }

// Kept by the runtime across the rebuild of a screen for a new text size.
struct ReopenWhenBuilt {
  bool asked = false;
};

}  // namespace

void AssistSettings::Start() {
  show_choices();
  bool& reopen = scene().runtime().global<ReopenWhenBuilt>().asked;
  if (!reopen) return;
  // Cleared before opening, so one request reopens the page once and later screens start with it
  // closed.
  reopen = false;
  if (engine::Panel* page = engine::Panel::find(scene(), kPanelName); page && page->open) page->open();
}

void AssistSettings::OpenAssistPanel() {
  brisko_namespace::brisko::click();
  show_choices();
  panel_looks::show(assist_dialog, true);
}

void AssistSettings::CloseAssistPanel() {
  brisko_namespace::brisko::click();
  panel_looks::show(assist_dialog, false);
}

void AssistSettings::ChoosePace(int percent) {
  Preferences::assist_pace = percent;
  applied();
}

void AssistSettings::ChooseTextSize(int percent) {
  // Compared before the new size is stored, as afterwards the two would match; choosing the
  // current size again then rebuilds nothing.
  const bool changed = percent != Assists::text_size();
  Assists::choose_text_size(percent);
  applied();
  if (changed) lay_out_again();
}

void AssistSettings::lay_out_again() {
  engine::Runtime& runtime = scene().runtime();
  // The flag takes the result of LoadScene, so a refused load leaves no reopening pending. The new
  // screen's Start must run after this assignment to see it.
  runtime.global<ReopenWhenBuilt>().asked = runtime.LoadScene(scene().name());
}

void AssistSettings::ReducedMotionButton() {
  flip(Preferences::reduced_motion);
  applied();
}

void AssistSettings::PlayWithoutDraggingButton() {
  flip(Preferences::play_without_dragging);
  applied();
}

// The window follows the runtime's full-screen state, and keeps it in the save as it changes;
// the save is written here too, for a run without a window.
void AssistSettings::FullScreenButton() {
  engine::Runtime& runtime = scene().runtime();
  runtime.full_screen = !runtime.full_screen;
  Preferences::full_screen = runtime.full_screen ? 1 : 0;
  show_choices();
}

void AssistSettings::applied() {
  Assists::apply(scene().runtime());
  show_choices();
}

void AssistSettings::show_choices() {
  // Every button is redrawn, which removes the tick from the previous choice. Button i stands for
  // entry i of the list, so both must keep the same order, and a value outside the list leaves all
  // unticked.
  for (std::size_t i = 0; i < pace_buttons.size(); ++i)
    show_picture(pace_buttons[i], Assists::kPaces[i] == Assists::pace() ? chosen_sp : choice_sp);
  for (std::size_t i = 0; i < text_size_buttons.size(); ++i)
    show_picture(text_size_buttons[i], Assists::kTextSizes[i] == Assists::text_size() ? chosen_sp : choice_sp);
  const auto toggle = [this](const engine::Ref<engine::Button>& button, bool on) {
    show_picture(button, on ? toggle_on_sp : toggle_off_sp);
  };
  toggle(reduced_motion_button, Assists::reduced_motion());
  toggle(play_without_dragging_button, Assists::play_without_dragging());
  toggle(full_screen_button, scene().runtime().full_screen);
}

}  // namespace game
