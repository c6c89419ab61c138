/*
 * Assembles the settings dialog around one Setting component, which sits on the dialog's canvas.
 * The component is made first because the builders fill its fields and bind their buttons to its
 * methods through `on`. The dialog and the reset confirmation both start hidden by a zero scale,
 * not by being inactive. Both also register an action with ui::panel that brings them up, and the
 * confirmation's action opens the settings first.
 */
#include "scenes/settings_dialog_prefab.h"

#include "ads/brisko_ads.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "presentation/assist_settings.h"
#include "presentation/setting.h"
#include "presentation/sounds_manager.h"
#include "scenes/assist_settings_prefab.h"
#include "scenes/feedback_form_prefab.h"
#include "scenes/ui_prefabs.h"

namespace game {

namespace {

using engine::GameObject;
using ui::on;
using engine::Scene;

// ---------------------------------------------------------------------------------------
// Layout (pixels of the 1280x720 canvas, origin at the centre, y up)

constexpr int kSortingOrder = 60;  // over the screen, its shop and its reward panels
constexpr float kOpenerSize = 52;
constexpr float kPanelW = 580, kPanelW150 = 720, kPanelH = 560;
// Zero width and height make an object invisible while it stays active; z keeps 1, as in the clips
// below.
constexpr engine::Vec3 kHidden{0, 0, 1};

const engine::Color kDim{0, 0, 0, 0.55f};
const engine::Color kTitle{0.35f, 0.22f, 0.12f, 1};
const engine::Color kWhite{1, 1, 1, 1};

// The `on` names serve twice: as the picture a toggle is built with and, together with the `off`
// names, as the pictures handed to Setting.
constexpr const char* kMusicOn = "settings_music_on";
constexpr const char* kMusicOff = "settings_music_off";
constexpr const char* kSoundOn = "settings_sound_on";
constexpr const char* kSoundOff = "settings_sound_off";

// The label of a button, at a size that fits its longest text.
void label_size(engine::Button& button, float size) {
  // Sets every Text directly under the button; text nested deeper keeps its size, and a button
  // without a label is left alone.
  for (GameObject* child : button.gameObject().transform().children())
    if (auto* label = child->GetComponent<engine::Text>()) label->fontSize = size;
}

engine::Button& toggle_row(Scene& s, GameObject& panel, const std::string& name, float y, const std::string& text,
                           const char* picture, std::function<void()> action) {
  engine::Text& label = ui::text(s, name + "_label", panel, {-95, y, 220, 50}, text, 28);
  label.alignment = engine::TextAlign::Left;
  label.color = kTitle;
  return ui::button(s, name, panel, {130, y, 128, 64}, "", picture, std::move(action));
}

void build_panel(Scene& s, GameObject& canvas, Setting& setting, AssistSettings& assists) {
  const ui::TextSize size(s);
  const float panel_w = size(kPanelW, kPanelW150);
  GameObject& dialog = ui::group(s, "settings_dialouge", canvas);
  ui::image(s, "settings_dim", dialog, {0, 0, 1280, 720}, "settings_dim", kDim, true);
  GameObject& panel = ui::image(s, "settings_panel", dialog, {0, 0, panel_w, kPanelH}, "dialog_panel", kWhite, true).gameObject();
  ui::text(s, "settings_title", panel, {0, 230, 400, 56}, "SETTINGS", 40).color = kTitle;
  // The offset counts from the panel's corner, so the button follows the wider panel: its centre
  // is at x 250 for width 580 and 320 for 720, with 12 pixels to the edge either way.
  ui::button(s, "settings_close", panel, {panel_w / 2 - 40, kPanelH / 2 - 40, 56, 56}, "", "settings_close",
             on(setting, [](Setting& m) { m.CloseSettingsPanel(); }));
  setting.music_button = toggle_row(s, panel, "music_button", 144, "Music", kMusicOn, on(setting, [](Setting& m) { m.MusicButton(); }));
  setting.sound_button = toggle_row(s, panel, "sound_button", 66, "Sounds", kSoundOn, on(setting, [](Setting& m) { m.SoundsButton(); }));
  const struct {
    const char* name;
    const char* label;
    float column, y;  // column -1 (left) or 1 (right)
    const char* picture;
    void (Setting::*action)();
  } buttons[] = {
      {"privacy_button", "PRIVACY POLICY", -1, -30, "settings_button", &Setting::PrivacypolicyLink},
      {"feedback_button", "FEEDBACK", 1, -30, "settings_button", &Setting::OpenFeedback},
      {"reset_button", "RESET GAME", -1, -110, "button_red", &Setting::ShowReset_Dialogue},
      {"advert_button", "ADVERT", 1, -110, "button_green", &Setting::ShowAd},
  };
  // Two columns of buttons, as wide as the panel lets them be.
  const float column_x = size(135, 170), button_w = size(250, 320);
  // At normal text a column's centre is 135 from the middle and the button 250 wide, so it covers
  // 10 to 260 and the columns stay 20 apart; at large text it covers 10 to 330.
  for (const auto& b : buttons) {
    // The lambda takes a copy of the method pointer, since the table is a local that no longer
    // exists when the button is pressed.
    const auto action = b.action;
    label_size(ui::button(s, b.name, panel, {b.column * column_x, b.y, button_w, 60}, b.label, b.picture,
                          on(setting, [action](Setting& m) { (m.*action)(); })),
               24);
  }
  label_size(ui::button(s, "assist_button", panel, {0, -190, panel_w - 60, 60}, "ASSIST & ACCESSIBILITY", "settings_button",
                        on(assists, [](AssistSettings& a) { a.OpenAssistPanel(); })),
             24);
  // The group holds both the dim cover and the panel, so scaling this one object hides or shows
  // them together.
  setting.settings_dialouge = dialog;
  dialog.transform().setLocalScale(kHidden);
  ui::panel(panel, "settings_dialog", on(setting, [](Setting& m) { m.OpenSettingsPanel(); }));
}

// The box pops in; closing shrinks it and then puts the confirmation away as a whole.
std::vector<engine::AnimationClip> reset_clips(GameObject& reset_dialogue) {
  engine::AnimationClip open{Setting::kResetOpenState, 0.3f, false,
                             {{engine::AnimatedProperty::Scale, {{0, {0, 0, 1}}, {0.2f, {1.08f, 1.08f, 1}}, {0.3f, {1, 1, 1}}}}},
                             {}};
  const engine::Ref<GameObject> whole(reset_dialogue);
  // The animator scales the box alone, so without the event at 0.2 s the dim cover would stay over
  // the screen after the box has shrunk.
  engine::AnimationClip close{Setting::kResetCloseState, 0.2f, false,
                              {{engine::AnimatedProperty::Scale, {{0, {1, 1, 1}}, {0.2f, {0, 0, 1}}}}},
                              {{0.2f, [whole] {
                                  if (whole) whole->transform().setLocalScale(kHidden);
                                }}}};
  return {open, close};
}

void build_reset_dialogue(Scene& s, GameObject& canvas, Setting& setting) {
  // The confirmation is a dimmed cover; its child 0, the box, carries the animator.
  const ui::TextSize size(s);
  GameObject& reset = ui::image(s, "reset_dialogue", canvas, {0, 0, 1280, 720}, "settings_dim", kDim, true).gameObject();
  GameObject& box =
      ui::image(s, "reset_box", reset, {0, 0, size(520, 680), size(300, 370)}, "dialog_panel", kWhite, true).gameObject();
  auto& animator = box.AddComponent<engine::Animator>();
  animator.clips = reset_clips(reset);
  // Unscaled time lets the clips run while the game's time is stopped. The animator stays disabled
  // here, so that building the box plays nothing.
  animator.unscaledTime = true;
  animator.enabled = false;
  ui::text(s, "reset_title", box, {0, size(100, 128), 440, 50}, "RESET GAME?", 34).color = kTitle;
  ui::text(s, "reset_text", box, {0, size(20, 28), size(440, 600), 90},
           "Every coin, gem, level, star, upgrade and setting will be deleted. This cannot be undone.", 20)
      .color = kTitle;
  // Yes and No mirror each other; half the gap between them is 115 - 100 = 15 pixels, and 140 -
  // 125 = 15 at large text.
  label_size(ui::button(s, "reset_yes", box, {-size(115, 140), size(-90, -120), size(200, 250), 60}, "YES, RESET", "button_red",
                        on(setting, [](Setting& m) { m.ResetGameData(); })),
             24);
  label_size(ui::button(s, "reset_no", box, {size(115, 140), size(-90, -120), size(200, 250), 60}, "NO", "button_green",
                        on(setting, [](Setting& m) { m.CloseReset_Dialogue(); })),
             24);
  setting.reset_dialogue = reset;
  reset.transform().setLocalScale(kHidden);
  // The settings come up before the confirmation, the same order as when a player reaches it by
  // the reset button.
  ui::panel(box, "reset_dialog", on(setting, [](Setting& m) {
              m.OpenSettingsPanel();
              m.ShowReset_Dialogue();
            }));
}

// The music of the run, made by the start scene; none on a screen opened on its own.
engine::AudioSource* background_music(Scene& s) {
  auto* script = s.FindObjectOfType<BgSoundScript>(true);
  // Both a missing script and a script without an AudioSource give null.
  return script ? script->GetComponent<engine::AudioSource>() : nullptr;
}

}  // namespace

Setting& build_settings_dialog(Scene& scene, GameObject& slot, SettingsDialogParts parts) {
  GameObject& canvas = scene.CreateObject("SettingsCanvas");
  canvas.AddComponent<engine::Canvas>().sortingOrder = kSortingOrder;
  auto& setting = canvas.AddComponent<Setting>();
  setting.music_on_sp = kMusicOn;
  setting.music_off_sp = kMusicOff;
  setting.sound_on_sp = kSoundOn;
  setting.sound_off_sp = kSoundOff;
  setting.bg_sound = background_music(scene);
  if (engine::Camera* camera = scene.mainCamera()) setting.cam = camera->gameObject();
  setting.ui_manager = parts.upgrade_screen;
  // The ads object is looked up at each call, not at build time, so one made later is still found
  // and a missing one means no ad.
  setting.show_interstitial = [] {
    if (BriskoAds::instance) BriskoAds::instance->Show_Mediation_Interstatial();
  };

  ui::button(scene, "settings_button", slot, {0, 0, kOpenerSize, kOpenerSize}, "", "settings_gear",
             on(setting, [](Setting& m) { m.OpenSettingsPanel(); }));
  // The assist settings are built first, as an argument, because the panel's assist button needs
  // them; their callback opens the settings panel.
  build_panel(scene, canvas, setting,
              build_assist_settings(scene, on(setting, [](Setting& m) { m.OpenSettingsPanel(); })));
  build_reset_dialogue(scene, canvas, setting);
  setting.feedback_canvas = build_feedback_form(scene, on(setting, [](Setting& m) { m.CloseFeedback(); }),
                                                on(setting, [](Setting& m) {
                                                  m.OpenSettingsPanel();
                                                  m.OpenFeedback();
                                                }));
  return setting;
}

}  // namespace game
