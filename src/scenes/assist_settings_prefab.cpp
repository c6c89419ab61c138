/*
 * Builds the assist and accessibility dialog: two rows of three choices for pace and text size,
 * and three rows with an on/off button. An AssistSettings component on the canvas receives the
 * sprite names and a Ref to each of these buttons, and presses are passed to its member functions.
 * The row helpers only lay out and wire; they read the sprite names from the page, so those must
 * be set before the first row is built. The dialog is hidden by its scale and not by switching it
 * off.
 */
#include "scenes/assist_settings_prefab.h"

#include <string>

#include "platform/canvas.h"
#include "presentation/assist_settings.h"
#include "presentation/assists.h"
#include "scenes/ui_prefabs.h"

namespace game {

namespace {

using engine::GameObject;
using ui::on;
using engine::Scene;

// ---------------------------------------------------------------------------------------
// Layout (pixels of the 1280x720 canvas, origin at the centre, y up)

constexpr int kSortingOrder = 61;  // over the settings dialog that opens it
// Centred at -30, the panel spans from 260 down to -320.
constexpr float kPanelH = 580;
constexpr float kPanelY = -30;  // below the screens' top bars
// Five rows stand at 150, 72, -6, -84 and -162. The last label ends at -194 and the note under it
// starts at -208, so a sixth row would need a new step or a taller panel.
constexpr float kFirstRowY = 150, kRowStep = 78;
constexpr float kLabelH = 64;
constexpr float kChoiceH = 56;

// Across a row, at 100 % text and at 150 %: the panel widens for the longer labels and choices.
struct Row {
  explicit Row(const Scene& s) : size(s) {}
  ui::TextSize size;
  float panel_w() const { return size(1000, 1080); }
  float label_x() const { return size(-250, -270); }
  float label_w() const { return size(420, 460); }
  // The third choice sets the panel's width: it ends at 100 + 320 + 75 = 495 of 500 at 100 % text,
  // and at 40 + 370 + 90 = 500 of 540 at the larger size.
  float choice_x() const { return size(100, 40); }
  float choice_step() const { return size(160, 185); }
  float choice_w() const { return size(150, 180); }
  float tick_room() const { return size(24, 34); }  // the corner where the chosen one shows its tick
  float toggle_x() const { return size(260, 240); }
};
// Zero in x and y shrinks the dialog to nothing while the object and its children stay active.
constexpr engine::Vec3 kHidden{0, 0, 1};

const engine::Color kDim{0, 0, 0, 0.55f};
const engine::Color kTitle{0.35f, 0.22f, 0.12f, 1};

// Row 0 is the top one; higher numbers go down the panel.
float row_y(int row) { return kFirstRowY - kRowStep * static_cast<float>(row); }

void row_label(Scene& s, GameObject& panel, const std::string& name, int row, const std::string& text) {
  const Row across(s);
  engine::Text& label = ui::text(s, name + "_row_label", panel, {across.label_x(), row_y(row), across.label_w(), kLabelH}, text, 26);
  label.size.y = kLabelH;  // one row
  label.alignment = engine::TextAlign::Left;
  label.color = kTitle;
}

// Three choices of a percentage in a row; `choose` is called with the one pressed.
template <class Choose>
void choice_row(Scene& s, GameObject& panel, AssistSettings& page, const std::string& name, int row,
                const std::string& text, const std::array<int, 3>& values, std::array<engine::Ref<engine::Button>, 3>& buttons,
                Choose choose) {
  row_label(s, panel, name, row, text);
  const Row across(s);
  const float w = across.choice_w();
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Copied for each button, because the callback is kept after the loop has moved on.
    const int value = values[i];
    engine::Button& b = ui::button(s, name + "_" + std::to_string(value), panel,
                                   {across.choice_x() + across.choice_step() * static_cast<float>(i), row_y(row), w, kChoiceH},
                                   Assists::pace_label(value), page.choice_sp,
                                   on(page, [choose, value](AssistSettings& p) { (p.*choose)(value); }));
    // The label leaves the corner where the chosen one shows its tick.
    if (GameObject* label = b.gameObject().transform().GetChild(0)) {
      // At 100 % text the caption moves 12 to the left and is 150 - 24 - 12 = 114 wide, so it
      // spans -69 to 45 on a button that spans -75 to 75. That leaves 6 on the left and 30 on the
      // right for the tick.
      label->transform().setLocalPosition({-across.tick_room() / 2, 0, 0});
      if (auto* caption = label->GetComponent<engine::Text>()) caption->size = {w - across.tick_room() - 12, kChoiceH - 8};
    }
    // buttons[i] belongs to values[i]; the page gets no other link between a button and its
    // percentage.
    buttons[i] = b;
  }
}

engine::Ref<engine::Button> toggle_row(Scene& s, GameObject& panel, AssistSettings& page, const std::string& name, int row,
                                       const std::string& text, void (AssistSettings::*action)()) {
  row_label(s, panel, name, row, text);
  // Built with the off picture whatever the setting is; the Ref returned is what lets the page
  // change it later.
  return ui::button(s, name + "_button", panel, {Row(s).toggle_x(), row_y(row), 128, 64}, "", page.toggle_off_sp,
                    on(page, [action](AssistSettings& p) { (p.*action)(); }));
}

}  // namespace

AssistSettings& build_assist_settings(Scene& scene, std::function<void()> open_opener) {
  GameObject& canvas = scene.CreateObject("AssistCanvas");
  canvas.AddComponent<engine::Canvas>().sortingOrder = kSortingOrder;
  // The component sits on the canvas, outside the dialog that is scaled to nothing.
  auto& page = canvas.AddComponent<AssistSettings>();
  page.choice_sp = "assist_choice";
  page.chosen_sp = "assist_chosen";
  page.toggle_on_sp = "assist_toggle_on";
  page.toggle_off_sp = "assist_toggle_off";

  const float panel_w = Row(scene).panel_w();
  GameObject& dialog = ui::group(scene, "assist_dialog", canvas);
  ui::image(scene, "assist_dim", dialog, {0, 0, 1280, 720}, "settings_dim", kDim, true);
  GameObject& panel = ui::image(scene, "assist_panel", dialog, {0, kPanelY, panel_w, kPanelH}, "dialog_panel",
                                engine::Color::white(), true)
                          .gameObject();
  ui::text(scene, "assist_title", panel, {0, 236, 640, 56}, "ASSIST & ACCESSIBILITY", 36).color = kTitle;
  // Placed from the panel's half width, so the button stays in the corner when the panel widens
  // for large text.
  ui::button(scene, "assist_close", panel, {panel_w / 2 - 44, kPanelH / 2 - 44, 56, 56}, "", "settings_close",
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
  // The page must hold the dialog before anything can open it, and the scale is set last so that
  // it starts out hidden.
  page.assist_dialog = dialog;
  dialog.transform().setLocalScale(kHidden);
  ui::panel(panel, AssistSettings::kPanelName, [open_opener = std::move(open_opener), opens = on(page, [](AssistSettings& p) {
                                       p.OpenAssistPanel();
                                     })] {
    // The dialog underneath opens first, then this one over it. An empty function is allowed and
    // skipped, since calling it would throw.
    if (open_opener) open_opener();
    opens();
  });
  return page;
}

}  // namespace game
