#include "scenes/assist_settings_prefab.h"

#include <string>

#include "platform/canvas.h"
#include "presentation/assist_settings.h"
#include "presentation/assists.h"
#include "scenes/ui_prefabs.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Scene;

// ---------------------------------------------------------------------------------------
// Layout (pixels of the 1280x720 canvas, origin at the centre, y up)

constexpr int kSortingOrder = 61;  // over the settings dialog that opens it
constexpr float kPanelW = 1000, kPanelH = 580;
constexpr float kPanelY = -30;  // below the screens' top bars
constexpr float kFirstRowY = 150, kRowStep = 78;
constexpr float kLabelX = -250, kLabelW = 420, kLabelH = 64;
constexpr float kChoiceX = 100, kChoiceStep = 160, kChoiceW = 150, kChoiceH = 56;
constexpr float kTickRoom = 24;
constexpr float kToggleX = 260;
constexpr engine::Vec3 kHidden{0, 0, 1};

const engine::Color kDim{0, 0, 0, 0.55f};
const engine::Color kTitle{0.35f, 0.22f, 0.12f, 1};

template <class Fn>
std::function<void()> on(AssistSettings& page, Fn fn) {
  const engine::Ref<AssistSettings> ref(page);
  return [ref, fn] {
    if (ref) fn(*ref);
  };
}

float row_y(int row) { return kFirstRowY - kRowStep * static_cast<float>(row); }

void row_label(Scene& s, GameObject& panel, const std::string& name, int row, const std::string& text) {
  engine::Text& label = ui::text(s, name + "_row_label", panel, {kLabelX, row_y(row), kLabelW, kLabelH}, text, 26);
  label.alignment = engine::TextAlign::Left;
  label.color = kTitle;
}

// Three choices of a percentage in a row; `choose` is called with the one pressed.
template <class Choose>
void choice_row(Scene& s, GameObject& panel, AssistSettings& page, const std::string& name, int row,
                const std::string& text, const std::array<int, 3>& values, std::array<engine::Ref<engine::Button>, 3>& buttons,
                Choose choose) {
  row_label(s, panel, name, row, text);
  for (std::size_t i = 0; i < values.size(); ++i) {
    const int value = values[i];
    engine::Button& b = ui::button(s, name + "_" + std::to_string(value), panel,
                                   {kChoiceX + kChoiceStep * static_cast<float>(i), row_y(row), kChoiceW, kChoiceH},
                                   Assists::pace_label(value), page.choice_sp,
                                   on(page, [choose, value](AssistSettings& p) { (p.*choose)(value); }));
    // The label leaves the corner where the chosen one shows its tick.
    if (GameObject* label = b.gameObject().transform().GetChild(0)) {
      label->transform().setLocalPosition({-kTickRoom / 2, 0, 0});
      if (auto* caption = label->GetComponent<engine::Text>()) caption->size = {kChoiceW - kTickRoom - 12, kChoiceH - 8};
    }
    buttons[i] = b;
  }
}

engine::Ref<engine::Button> toggle_row(Scene& s, GameObject& panel, AssistSettings& page, const std::string& name, int row,
                                       const std::string& text, void (AssistSettings::*action)()) {
  row_label(s, panel, name, row, text);
  return ui::button(s, name + "_button", panel, {kToggleX, row_y(row), 128, 64}, "", page.toggle_off_sp,
                    on(page, [action](AssistSettings& p) { (p.*action)(); }));
}

}  // namespace

AssistSettings& build_assist_settings(Scene& scene, std::function<void()> open_opener) {
  GameObject& canvas = scene.CreateObject("AssistCanvas");
  canvas.AddComponent<engine::Canvas>().sortingOrder = kSortingOrder;
  auto& page = canvas.AddComponent<AssistSettings>();
  page.choice_sp = "assist_choice";
  page.chosen_sp = "assist_chosen";
  page.toggle_on_sp = "assist_toggle_on";
  page.toggle_off_sp = "assist_toggle_off";

  GameObject& dialog = ui::group(scene, "assist_dialog", canvas);
  ui::image(scene, "assist_dim", dialog, {0, 0, 1280, 720}, "settings_dim", kDim, true);
  GameObject& panel = ui::image(scene, "assist_panel", dialog, {0, kPanelY, kPanelW, kPanelH}, "dialog_panel",
                                engine::Color::white(), true)
                          .gameObject();
  ui::text(scene, "assist_title", panel, {0, 236, 640, 56}, "ASSIST & ACCESSIBILITY", 36).color = kTitle;
  ui::button(scene, "assist_close", panel, {kPanelW / 2 - 44, kPanelH / 2 - 44, 56, 56}, "", "settings_close",
             on(page, [](AssistSettings& p) { p.CloseAssistPanel(); }));
  choice_row(scene, panel, page, "pace", 0, "Relaxed pace", Assists::kPaces, page.pace_buttons,
             &AssistSettings::ChoosePace);
  choice_row(scene, panel, page, "text_size", 1, "Text size", Assists::kTextSizes, page.text_size_buttons,
             &AssistSettings::ChooseTextSize);
  page.reduced_motion_button = toggle_row(scene, panel, page, "reduced_motion", 2, "Reduced motion",
                                          &AssistSettings::ReducedMotionButton);
  page.play_without_dragging_button = toggle_row(scene, panel, page, "play_without_dragging", 3,
                                                 "Play without dragging", &AssistSettings::PlayWithoutDraggingButton);
  page.full_screen_button = toggle_row(scene, panel, page, "full_screen", 4, "Full screen", &AssistSettings::FullScreenButton);
  ui::text(scene, "assist_note", panel, {0, -238, 840, 60},
           "A relaxed pace slows the level clock and the customers; cooking keeps its times.", 20)
      .color = kTitle;
  page.assist_dialog = dialog;
  dialog.transform().setLocalScale(kHidden);
  ui::panel(panel, "assist_dialog", [open_opener = std::move(open_opener), opens = on(page, [](AssistSettings& p) {
                                       p.OpenAssistPanel();
                                     })] {
    if (open_opener) open_opener();
    opens();
  });
  return page;
}

}  // namespace game
