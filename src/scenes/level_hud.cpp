/*
 * Builds the canvas that a level is played under: a bar of figures, pop-up dialogs and a shop
 * shortcut. build_level_hud creates the controller components on one object, links them, then runs
 * the builders in drawing order, later ones above earlier ones. The builders share the Hud struct:
 * they read the canvas and controllers from it and store the texts, images and dialogs they make
 * in the controllers' fields, so the components must exist before a builder runs. Button presses
 * travel back to the controllers through lambdas that hold pointers or Refs. Many places and sizes
 * are ui::TextSize pairs, one value for normal text and one for large.
 */
#include "scenes/level_hud.h"

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "kitchen/table_shop_manager.h"
#include "level/level_complete.h"
#include "level/other_ui.h"
#include "level/pause_button.h"
#include "level/restaurant_manager.h"
#include "level/target.h"
#include "level/ui_manager.h"
#include "platform/animator.h"
#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/image.h"
#include "platform/particle_effect.h"
#include "platform/runtime.h"
#include "platform/text.h"
#include "presentation/brisko.h"
#include "presentation/dialogs.h"
#include "scenes/object_builders.h"
#include "scenes/shop_panel_prefab.h"
#include "scenes/ui_prefabs.h"
#include "shop/shop.h"
#include "state/game_manager_old.h"
#include "state/preferences.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// HUD (1280 x 720 virtual screen, origin at the centre, y up)
constexpr float kTopBarY = 328;
// Centred at y 328, the bar covers 328 - 32 = 296 up to 328 + 32 = 360, the top edge of the
// 720-high screen. Whatever hangs under the bar has to stay below 296.
constexpr Vec2 kTopBarSize{1280, 64};
constexpr Vec2 kIconSize{44, 44};
constexpr Vec2 kButtonSize{220, 64};
constexpr float kFontSmall = 22, kFontMedium = 28, kFontLarge = 40, kFontXp = 20;
constexpr Vec2 kLargeLine{320, 56};  // a line of the large font

// The places of the top bar, at 100 % text and at 150 % (`ui::TextSize`): the figures keep clear
// of their icons, the XP figure takes two lines, the shop button grows for its label.
struct TopBarLayout {
  explicit TopBarLayout(const engine::Scene& scene) : size(scene) {}
  ui::TextSize size;
  // An entry that gives no y sits on the bar's centre line; the pace badge and the shop button
  // pass their own y to hang below the bar.
  Vec3 at(float x_100, float x_150, float y = kTopBarY) const { return {size(x_100, x_150), y, 0}; }
  Vec3 coin_icon() const { return at(-590, -596); }
  Vec3 earnings() const { return at(-470, -455); }
  // At 150 % the box starts at -455 - 115 = -570, four units right of the coin, which ends at -596
  // + 22 = -574. Moving or widening one of the two means checking the other.
  Vec2 earnings_size() const { return {size(260, 230), 44}; }
  Vec3 star_bar() const { return at(-230, -222); }
  Vec2 star_bar_size() const { return {size(220, 170), 28}; }
  Vec3 clock_icon() const { return at(-40, -100); }
  Vec3 clock() const { return at(40, -12); }
  Vec2 clock_size() const { return {size(120, 150), 44}; }
  // The pill from make_pace_badge is 48 high at 150 %, so it reaches up to 268 + 24 = 292 and
  // stays under the bar's lower edge at 296.
  Vec3 pace_badge() const { return at(-570, -560, size(270, 268)); }  // under the coins, clear of the order bubbles
  Vec3 customer_icon() const { return at(160, 132); }
  Vec3 customer_count() const { return at(215, 198); }
  Vec2 customer_count_size() const { return {size(60, 80), 44}; }
  Vec3 xp_icon() const { return at(330, 312); }
  Vec3 xp_level() const { return at(380, 370); }
  Vec2 xp_level_size() const { return {size(80, 64), 44}; }
  Vec3 sub_xp() const { return at(482, 475); }
  // At 100 % the box ends at 482 + 80 = 562, four units short of the 64-wide pause button, which
  // starts at 598 - 32 = 566. At 150 % it ends at 475 + 65 = 540.
  Vec2 sub_xp_size() const { return {size(160, 130), 44}; }  // "45210 / 61000": one line, two at large text
  Vec3 pause_button() const { return at(598, 598); }
  Vec3 shop_button() const { return at(575, 563, size(270, 262)); }  // under the pause button
  // The button grows to the left and downwards: its right edge is 575 + 55 = 630 at 100 % and 563
  // + 67 = 630 at 150 %, in line with the pause button's 598 + 32. Change the width and the x
  // together to keep that edge.
  Vec2 shop_button_size() const { return {size(110, 134), size(44, 58)}; }
};
// Shared by the pop clip's length, its last scale key and the pause menu's event that stops the
// game, so the three stay in step when the duration changes.
constexpr double kDialogPopSeconds = 0.3;
// ---- small builders ----


engine::Text& make_text(engine::Scene& scene, GameObject& parent, const std::string& name, Vec3 at,
                        const std::string& content, float font_size, Vec2 size = {260, 44}) {
  // The box is centred on `at`; z is dropped, since a box has just x, y, width and height.
  return ui::text(scene, name, parent, {at.x, at.y, size.x, size.y}, content, font_size);
}

engine::Image& make_icon(engine::Scene& scene, GameObject& parent, const std::string& name, Vec3 at,
                         const std::string& picture, Vec2 size) {
  return ui::image(scene, name, parent, {at.x, at.y, size.x, size.y}, picture);
}

engine::Button& make_button(engine::Scene& scene, GameObject& parent, const std::string& name, Vec3 at,
                            const std::string& label, std::function<void()> action, Vec2 size = kButtonSize) {
  // The click sound is handed over when the button is made and the caller's action is added as a
  // separate listener, so callers need not play the sound themselves.
  engine::Button& button = ui::button(scene, name, parent, {at.x, at.y, size.x, size.y}, label, "button",
                                      [] { brisko_namespace::brisko::click(); });
  button.AddListener(std::move(action));
  // The label is the button's child 0. Its font is set here whatever the button's size, and a
  // button without that child or without a Text on it is left as it is.
  if (GameObject* caption = button.gameObject().transform().GetChild(0))
    if (auto* text = caption->GetComponent<engine::Text>()) text->fontSize = kFontMedium;
  return button;
}

// A dialog hidden at scale (0, 0, 1) that pops in with its animator.
GameObject& make_dialog(engine::Scene& scene, GameObject& parent, const std::string& name, Vec3 at, Vec2 size) {
  // Callers rely on what is put together here: they fetch the Image, the Animator with its first
  // clip and the Panel without checking for null, so none of these parts can be dropped.
  GameObject& o = build::object(scene, name, &parent, at);
  build::image(o, "dialog_panel", size, true);
  auto& animator = o.AddComponent<engine::Animator>();
  // The scale runs from (0, 0, 1) at 0 s to (1, 1, 1) at 0.3 s; z stays 1 throughout. The clip
  // stays at the front of the list, where build_pause_panel adds its event.
  animator.clips.push_back({"show", static_cast<float>(kDialogPopSeconds), false,
                            {{engine::AnimatedProperty::Scale, {{0, {0, 0, 1}}, {static_cast<float>(kDialogPopSeconds), {1, 1, 1}}}}},
                            {}});
  // Left enabled, the animator could run the pop while the scene is still being built and bring up
  // a dialog that should be hidden.
  animator.enabled = false;
  hide_dialog(o);
  // The opener runs long after this function has returned, so it holds a Ref by value and not the
  // local reference.
  const engine::Ref<GameObject> ref(o);
  // This is the default opener. The pause menu, the target dialog and the two result dialogs
  // replace it later with a call to their controller; the offer dialogs keep it.
  ui::panel(o, name, [ref] { show_dialog(ref); });
  return o;
}

// A pill with a turtle and the relaxed pace ("75 %"), hidden until a relaxed pace shows it.
std::pair<GameObject*, engine::Text*> make_pace_badge(engine::Scene& scene, GameObject& parent, const std::string& name,
                                                      Vec3 at) {
  const ui::TextSize size(scene);
  const Vec2 pill{size(132, 150), size(40, 48)};
  GameObject& badge = make_icon(scene, parent, name, at, "pace_badge", pill).gameObject();
  // The turtle hangs from the pill's left edge, so it follows the width: -66 + 26 = -40 at 100 %
  // and -75 + 26 = -49 at 150 %, in both cases 9 units in from the rim.
  make_icon(scene, badge, name + "_turtle", {-pill.x / 2 + 26, 0, 0}, "pace_relaxed", {34, 34});
  engine::Text& text = make_text(scene, badge, name + "_text", {size(18, 22), 0, 0}, "100 %", kFontSmall, {size(86, 96), 36});
  // Replaces the height of 36 passed above: 40 - 4 = 36 at 100 %, 48 - 4 = 44 at 150 %.
  text.size.y = pill.y - 4;  // on the pill
  badge.SetActive(false);
  return {&badge, &text};
}

// Needs hud.canvas and the target, other and pause components to be set already. The texts start
// with placeholder figures and are reached afterwards through the controller fields assigned here.
void build_top_bar(engine::Scene& scene, Hud& hud) {
  GameObject& canvas = *hud.canvas;
  const TopBarLayout bar(scene);
  // The figures keep inside the bar.
  const auto in_bar = [](engine::Text& text) -> engine::Text& {
    // Text boxes are created 44 high and take the bar's full 64 here, which gives a figure that
    // wraps to two lines its room. The reference is returned so that a call can be wrapped around
    // make_text and its address stored directly.
    text.size.y = kTopBarSize.y;
    return text;
  };
  ui::bar(make_icon(scene, canvas, "top_bar", {0, kTopBarY, 0}, "hud_top_bar", kTopBarSize).gameObject());
  make_icon(scene, canvas, "coin_icon", bar.coin_icon(), "coin", kIconSize);
  hud.target->topBar_target_text =
      &in_bar(make_text(scene, canvas, "earnings_text", bar.earnings(), "0 / 0", kFontMedium, bar.earnings_size()));
  make_icon(scene, canvas, "star_bar_back", bar.star_bar(), "star_bar_bg", bar.star_bar_size());
  // The fill lies exactly over its background and starts at 0, so the empty bar shows until the
  // controller raises fillAmount. Both images need the same place and size, or the fill no longer
  // matches.
  auto& stars = make_icon(scene, canvas, "star_bar", bar.star_bar(), "star_bar_fill", bar.star_bar_size());
  stars.fillMethod = engine::FillMethod::Horizontal;
  stars.fillAmount = 0;
  hud.target->stars_to_be_filled = &stars;
  hud.other->clock_icon = make_icon(scene, canvas, "clock_icon", bar.clock_icon(), "clock", kIconSize);
  hud.other->timerText = &in_bar(make_text(scene, canvas, "timer_text", bar.clock(), "0 : 0", kFontMedium, bar.clock_size()));
  const auto [pace_badge, pace_text] = make_pace_badge(scene, canvas, "pace_badge", bar.pace_badge());
  hud.other->pace_badge = pace_badge;
  hud.other->pace_text = pace_text;
  make_icon(scene, canvas, "customer_icon", bar.customer_icon(), "customer_icon", kIconSize);
  hud.other->customerCountText = &in_bar(
      make_text(scene, canvas, "customer_count_text", bar.customer_count(), "", kFontMedium, bar.customer_count_size()));
  make_icon(scene, canvas, "xp_icon", bar.xp_icon(), "xp_star", kIconSize);
  hud.other->main_xp_text = &in_bar(make_text(scene, canvas, "xp_level_text", bar.xp_level(), "1", kFontMedium, bar.xp_level_size()));
  hud.other->SubXptxt = &in_bar(make_text(scene, canvas, "sub_xp_text", bar.sub_xp(), "0 / 0", kFontXp, bar.sub_xp_size()));
  // The lambda copies the component pointer and must not capture `hud` by reference: the Hud is a
  // local of build_level_hud and is returned by value, while the button lives on.
  PauseButton* pause = hud.pause;
  engine::Button& button = make_button(scene, canvas, "pause_button", bar.pause_button(), "II",
                                       [pause] { pause->StartPausePanel(); }, {64, 64});
  hud.pause->pause_btn = &button;
  hud.pause_button = &button.gameObject();
}

// The dialogs' places below are at 100 % text and at 150 % (`ui::TextSize`): larger dialogs,
// rows further apart, wider buttons for their labels.
void build_target_dialog(engine::Scene& scene, Hud& hud) {
  const ui::TextSize size(scene);
  GameObject& dialog = make_dialog(scene, *hud.canvas, "target_dialogue", {0, 0, 0}, {size(460, 520), size(300, 370)});
  // A notice with nothing to press: while it is up the level's input is frozen, and once input
  // is back presses go through it to the kitchen.
  dialog.GetComponent<engine::Image>()->raycastTarget = false;
  make_text(scene, dialog, "target_title", {0, size(90, 125), 0}, "TARGET", kFontLarge, kLargeLine);
  hud.target->target_dialogue = &dialog;
  hud.target->dialogue_target_text =
      &make_text(scene, dialog, "dialogue_target_text", {0, size(10, 42), 0}, "0", kFontLarge, kLargeLine);
  hud.target->dialogue_level_text =
      &make_text(scene, dialog, "dialogue_level_text", {0, size(-50, -30), 0}, "LEVEL 1", kFontMedium);
  // The label and its figure keep a gap of 10: at 100 % the label ends at -50 + 80 = 30 and the
  // figure starts at 70 - 30 = 40; at 150 % these are 60 and 70.
  make_text(scene, dialog, "rem_customers_label", {size(-50, -55), -100, 0}, "CUSTOMERS", kFontSmall, {size(160, 230), 36});
  hud.target->rem_customers_text =
      &make_text(scene, dialog, "rem_customers_text", {size(70, 110), -100, 0}, "0", kFontSmall, {size(60, 80), 36});
}

void build_pause_panel(engine::Scene& scene, Hud& hud) {
  GameObject& panel = make_dialog(scene, *hud.canvas, "pause_panel", {0, 0, 0}, {480, 440});
  PauseButton* pause = hud.pause;
  OtherUI* other = hud.other;
  // The menu stops the game once it has opened.
  panel.GetComponent<engine::Animator>()->clips.front().events.push_back(
      {static_cast<float>(kDialogPopSeconds), [pause] { pause->PauseGame(); }});
  hud.pause->pausePanel = &panel;
  // Opening the panel by its Panel component takes the same route as the pause button, through
  // StartPausePanel, instead of the plain show_dialog from make_dialog.
  panel.GetComponent<engine::Panel>()->open = [pause] { pause->StartPausePanel(); };
  hud.other->pausePannel = &panel;
  // The buttons widen for large text but keep their height of 64. Their rows are 80 apart, which
  // leaves 16 between them, so the panel itself needs just one size.
  const Vec2 button{ui::TextSize(scene)(kButtonSize.x, 260), kButtonSize.y};
  make_text(scene, panel, "pause_title", {0, 170, 0}, "PAUSED", kFontLarge, kLargeLine);
  hud.pause->resume_btn =
      &make_button(scene, panel, "resume_button", {0, 90, 0}, "RESUME", [pause] { pause->ResumeGame(); }, button);
  make_button(scene, panel, "pause_home_button", {0, 10, 0}, "HOME", [other] { other->HOME(); }, button);
  make_button(scene, panel, "pause_replay_button", {0, -70, 0}, "REPLAY", [other] { other->REPLAY(); }, button);
  // LevelMapBtn keeps the time scale; from the pause menu the map must not open paused.
  make_button(scene, panel, "pause_level_map_button", {0, -150, 0}, "LEVEL MAP", [other] {
    engine::Runtime::current()->timeScale = 1;
    other->LevelMapBtn();
  }, button);
}

// A result dialog's figures: rows of a label and a value, `step` apart from `top` down.
struct ResultRow {
  std::string label_name, label, value_name;
  // Address of the controller's field that will refer to the value text. result_rows writes
  // through it without a check, so it must not be null.
  engine::Ref<engine::Text>* value;
};
void result_rows(engine::Scene& scene, GameObject& dialog, const std::vector<ResultRow>& rows, float top, float step) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Row 0 sits at `top` and later rows go down from it: the failure dialog's 120 and 60 give
    // 120, 60 and 0; the completion dialog's 90 and 50 give 90, 40, -10 and -60.
    const float y = top - step * static_cast<float>(i);
    make_text(scene, dialog, rows[i].label_name, {-110, y, 0}, rows[i].label, kFontMedium);
    *rows[i].value = &make_text(scene, dialog, rows[i].value_name, {130, y, 0}, "0", kFontMedium);
  }
}

// A result dialog's buttons stand in two columns, as wide as their labels need.
struct ResultButtons {
  explicit ResultButtons(const engine::Scene& scene)
      : column(ui::TextSize(scene)(125, 140)), size{ui::TextSize(scene)(kButtonSize.x, 260), kButtonSize.y} {}
  // Distance of a column's centre from the middle of the dialog, used with both signs. At 100 %
  // the gap between the columns is 2 * (125 - 110) = 30, at 150 % it is 2 * (140 - 130) = 20.
  float column;
  Vec2 size;
};

void build_failure_dialog(engine::Scene& scene, Hud& hud) {
  const ui::TextSize size(scene);
  GameObject& dialog = make_dialog(scene, *hud.canvas, "level_failed_dialogue", {0, 0, 0}, {size(560, 620), 500});
  LevelComplete* lc = hud.complete;
  OtherUI* other = hud.other;
  lc->level_failed_dialogue = &dialog;
  make_text(scene, dialog, "failed_title", {0, size(200, 195), 0}, "LEVEL FAILED", kFontLarge, {size(400, 520), 50});
  result_rows(scene, dialog,
              {{"fail_served_label", "Served", "fail_served_cusotmers", &lc->fail_served_cusotmers},
               {"fail_achived_label", "Earned", "fail_achived", &lc->fail_achived},
               {"fail_target_label", "Target", "fail_target", &lc->fail_target}},
              120, 60);
  // Has to come after result_rows, which creates the text behind this field. This figure shows two
  // numbers, so the plain "0" that the rows start with is replaced.
  lc->fail_served_cusotmers->text = "0 / 0";
  const ResultButtons b(scene);
  make_button(scene, dialog, "failed_replay_button", {0, -80, 0}, "REPLAY", [other] { other->REPLAY(); }, b.size);
  make_button(scene, dialog, "failed_home_button", {-b.column, -170, 0}, "HOME", [other] { other->HOME(); }, b.size);
  make_button(scene, dialog, "failed_level_map_button", {b.column, -170, 0}, "LEVEL MAP", [other] { other->LevelMapBtn(); },
              b.size);
}

// At large text it is taller, clear of the top bar above and of the last-level notice below.
void build_completion_dialog(engine::Scene& scene, Hud& hud) {
  const ui::TextSize size(scene);
  // At 150 % the dialog spans 6 - 285 = -279 to 6 + 285 = 291. The bar starts at 296 and the
  // last-level notice ends at -318 + 35 = -283, so there are about 5 units to spare on either
  // side; a taller dialog would touch one of them.
  GameObject& dialog = make_dialog(scene, *hud.canvas, "level_complete_dialogue", {0, size(0, 6), 0},
                                   {size(580, 640), size(540, 570)});
  LevelComplete* lc = hud.complete;
  OtherUI* other = hud.other;
  lc->level_complete_dialogue = &dialog;
  make_text(scene, dialog, "complete_title", {0, size(225, 246), 0}, "LEVEL COMPLETE", kFontLarge, {size(440, 560), 50});
  // One place for the empty stars, the filled stars and, by its y, the pace badge, so that they
  // move together.
  const Vec3 stars_at{0, size(160, 166), 0};
  make_icon(scene, dialog, "complete_stars_back", stars_at, "stars_empty", {300, 80});
  auto& stars = make_icon(scene, dialog, "complete_stars", stars_at, "stars_full", {300, 80});
  stars.fillMethod = engine::FillMethod::Horizontal;
  stars.fillAmount = 0;
  lc->starts_to_be_filled = &stars;
  // The pill ends at 204 + 66 = 270 at 100 % and 228 + 75 = 303 at 150 %, inside the dialog's half
  // widths of 290 and 320.
  const auto [pace_badge, pace_text] = make_pace_badge(scene, dialog, "complete_pace_badge", {size(204, 228), stars_at.y, 0});
  lc->pace_badge = pace_badge;
  lc->pace_text = pace_text;
  result_rows(scene, dialog,
              {{"comp_served_cusotmers_label", "Served", "comp_served_cusotmers", &lc->comp_served_cusotmers},
               {"comp_earnings_label", "Earnings", "comp_earnings", &lc->comp_earnings},
               {"comp_tip_label", "Tips", "comp_tip", &lc->comp_tip},
               {"comp_t_earnings_label", "Total", "comp_t_earnings", &lc->comp_t_earnings}},
              size(90, 92), size(50, 49));
  const ResultButtons b(scene);
  // The two button rows are 80 apart at either text size, which leaves 16 between buttons 64 high.
  const float upper = size(-130, -124), lower = size(-210, -204);
  make_button(scene, dialog, "next_button", {b.column, upper, 0}, "NEXT", [other] { other->NEXT(); }, b.size);
  make_button(scene, dialog, "complete_replay_button", {-b.column, upper, 0}, "REPLAY", [other] { other->REPLAY(); }, b.size);
  make_button(scene, dialog, "complete_home_button", {-b.column, lower, 0}, "HOME", [other] { other->HOME(); }, b.size);
  make_button(scene, dialog, "complete_level_map_button", {b.column, lower, 0}, "LEVEL MAP", [other] { other->LevelMapBtn(); },
              b.size);
  // A child of the canvas and not of the dialog, so the dialog's pop from scale 0 does not shrink
  // the effect. Being created after the dialog, it also comes later in the canvas.
  GameObject& particles = build::object(scene, "congrats_particles", hud.canvas, {0, 200, 0});
  auto& effect = particles.AddComponent<engine::ParticleEffect>();
  effect.effect = "confetti";
  effect.duration = 2.0;
  lc->congrats_par = &effect;
}

// These dialogs keep the opener that make_dialog gave them. Handing each one to its controller
// field is what lets the controllers show and close it.
void build_offer_dialogs(engine::Scene& scene, Hud& hud) {
  const ui::TextSize size(scene);
  LevelComplete* lc = hud.complete;
  OtherUI* other = hud.other;
  // Shown with the completion dialog, so it lies below it, clear of the top bar.
  GameObject& last = make_dialog(scene, *hud.canvas, "last_level_dialogue", {0, -318, 0}, {size(640, 800), 70});
  make_text(scene, last, "last_level_text", {0, 0, 0}, "You finished every level of this restaurant!", kFontSmall,
            {size(600, 760), 40});
  lc->last_level_dialogue = &last;

  GameObject& bonus = make_dialog(scene, *hud.canvas, "bonus_dialog", {0, 0, 0}, {500, size(320, 370)});
  make_text(scene, bonus, "bonus_title", {0, size(110, 132), 0}, "BONUS", kFontLarge, kLargeLine);
  lc->bonus_txt_1 = &make_text(scene, bonus, "bonus_txt_1", {0, size(45, 58), 0}, "0", kFontLarge, kLargeLine);
  lc->bonus_txt_2 = &make_text(scene, bonus, "bonus_txt_2", {0, size(-15, -14), 0}, "0", kFontMedium);
  make_button(scene, bonus, "bonus_claim_button", {0, size(-100, -110), 0}, "CLAIM", [lc] { lc->bonus_rew_claim_btn(); });
  lc->Bonus_Dialog = &bonus;

  // The question takes two lines at large text.
  GameObject& rate = make_dialog(scene, *hud.canvas, "rate_us_dialog", {0, 0, 0}, {size(500, 540), 320});
  make_text(scene, rate, "rate_us_text", {0, size(90, 70), 0}, "Enjoying the game? Rate us!", kFontMedium, {size(440, 480), 44})
      .size.y = size.larger(44, 110);
  make_button(scene, rate, "rate_us_ok_button", {-120, -60, 0}, "RATE", [other] { other->rate_us_ok_btn(); });
  make_button(scene, rate, "rate_us_close_button", {120, -60, 0}, "LATER", [other] { other->rate_us_close(); });
  // Two controllers refer to this one dialog: OtherUI handles its buttons, and LevelComplete has
  // its own reference. Both fields must be set to the same object.
  lc->rate_us_dialog = &rate;
  other->rate_us_dialog = &rate;

  GameObject& coins = make_dialog(scene, *hud.canvas, "coins_dialog", {0, 0, 0}, {size(460, 580), 280});
  // The amount is part of a fixed string and is not read from a setting, so a change to the coins
  // granted has to be made here by hand as well.
  make_text(scene, coins, "coins_dialog_text", {0, 60, 0}, "Thank you! 1200 coins", kFontMedium, {size(420, 540), 44});
  make_button(scene, coins, "coins_dialog_ok_button", {0, -60, 0}, "OK", [other] { other->coins_dialog_ok_btn(); });
  other->coins_dialog = &coins;
}

// The kitchen's shortcut to the shop: the SHOP button opens the shop pop-up with the saved
// coin total; coins and gems bought there go straight into the bank, and it sells the
// upgrades of the world being played.
void build_kitchen_shop(engine::Scene& scene, Hud& hud) {
  auto& manager = build::object(scene, "TableShopManager", hud.canvas, {0, 0, 0}).AddComponent<TableShopManager>();
  // The hooks and button actions below may run at any later time, so they hold a Ref and test it
  // before touching the manager.
  const engine::Ref<TableShopManager> ref(manager);
  ShopHooks hooks;
  // The total is raised before UpdateUI so that the refreshed balance includes the purchase: 500
  // coins plus a pack of 200 shows 700. The total is raised even when the manager is gone, and the
  // hook returns true either way.
  hooks.pay_coins = [ref](int coins) {
    Preferences::total_coins += coins;
    if (ref) ref->UpdateUI();
    return true;
  };
  hooks.pay_gems = [ref](int gems) {
    Preferences::total_gems += gems;
    if (ref) ref->UpdateUI();
    return true;
  };
  // The shop shuts itself first and the manager follows with its own closing step; the shop's part
  // runs even if the manager no longer exists.
  hooks.close = [ref](Shop& closing) {
    closing.Close_shop();  // the close control hides the panel itself
    if (ref) ref->CloseShop();
  };
  // Upgrades bought here take effect at the next level start, as on the upgrade screen.
  hooks.upgrades_bought = [ref] {
    if (ref) ref->UpdateUI();
  };
  // Read once, while the HUD is being built. It must be set before build_shop_panel, because the
  // hooks are moved into that call and must not be used afterwards.
  hooks.table = GameManager_old::Instance().current_table;
  Shop& shop = build_shop_panel(scene, *hud.canvas, std::move(hooks));
  manager.shop_panel = shop.gameObject();
  // Opening the shop by its Panel runs the same Shop_Button as the SHOP button, so both ways go
  // through the manager.
  shop.GetComponent<engine::Panel>()->open = [ref] {
    if (ref) ref->Shop_Button();
  };
  // The balance in the shop's title row, inside its top.
  const ui::TextSize size(scene);
  // The coin and the balance are children of the shop panel, so they move and hide with it. Their
  // y of 250 or 244 is measured from the panel's centre, not the screen's.
  make_icon(scene, shop.gameObject(), "kitchen_shop_coin_icon", {size(40, 20), size(250, 244), 0}, "coin", kIconSize);
  manager.total_coins_txt = &make_text(scene, shop.gameObject(), "kitchen_shop_coins", {size(130, 125), size(250, 244), 0},
                                       "0", kFontMedium, {size(140, 170), 44});
  manager.total_coins_txt->size.y = size(44, 56);
  // The same layout as the bar's, so the shop button's place is kept beside the pause button's and
  // the two can be adjusted together.
  const TopBarLayout bar(scene);
  hud.shop_button = &make_button(scene, *hud.canvas, "kitchen_shop_button", bar.shop_button(), "SHOP", [ref] {
                       if (ref) ref->Shop_Button();
                     }, bar.shop_button_size()).gameObject();
}

// The result dialogs open with the figures the level driver gives them.
void open_results_as_the_level_does(Hud& hud) {
  // Copied out of the Hud for the same reason as in the builders: the openers stored below outlive
  // the `hud` they were made from.
  UIManager* ui = hud.ui;
  // A dialog that has not been built is skipped silently, so this function has to run after the
  // dialog builders or the default openers stay in place.
  const auto open_with = [](const engine::Ref<GameObject>& dialog, std::function<void()> open) {
    if (dialog) dialog->GetComponent<engine::Panel>()->open = std::move(open);
  };
  // Going through UIManager lets the dialog receive figures when it is opened by its Panel, which
  // a bare show_dialog would not pass. The figures are constants written here and are not read
  // from the running level.
  open_with(hud.complete->level_complete_dialogue, [ui] { ui->ShowLevelComplete(12, 12, 1480, 36, 1.0f); });
  open_with(hud.complete->level_failed_dialogue, [ui] { ui->ShowLevelFailed(12, 7, 455, 1200); });
  open_with(hud.target->target_dialogue, [ui] { ui->ShowTargetDialogue(1200, 40); });
}

}  // namespace

// Returns the Hud by value; its pointers refer to objects created in the scene, so they must not
// be used once those objects are destroyed. The components are created and linked first, because
// the builders dereference them and copy their pointers into button actions.
Hud build_level_hud(engine::Scene& scene, RestaurantManager& rm) {
  Hud hud;
  GameObject& ui_object = build::object(scene, "UIManager", nullptr, {0, 0, 0});
  hud.ui = &ui_object.AddComponent<UIManager>();
  hud.target = &ui_object.AddComponent<Target>();
  hud.other = &ui_object.AddComponent<OtherUI>();
  hud.pause = &ui_object.AddComponent<PauseButton>();
  hud.complete = &ui_object.AddComponent<LevelComplete>();
  // Kept by address, so the restaurant manager has to live as long as the UIManager uses it.
  hud.ui->restaurant_manager = &rm;
  hud.ui->target = hud.target;
  hud.ui->other_ui = hud.other;
  hud.ui->level_complete = hud.complete;
  hud.other->ui_manager = hud.ui;
  hud.complete->ui_manager = hud.ui;
  hud.canvas = &build::object(scene, "HUD", nullptr, {0, 0, 0});
  // A canvas with a lower sorting order is drawn beneath the HUD.
  hud.canvas->AddComponent<engine::Canvas>().sortingOrder = 10;
  build_top_bar(scene, hud);
  build_kitchen_shop(scene, hud);  // under the dialogs: the pause menu and the results show over it
  build_target_dialog(scene, hud);
  build_pause_panel(scene, hud);
  build_failure_dialog(scene, hud);
  build_completion_dialog(scene, hud);
  build_offer_dialogs(scene, hud);
  // Last on purpose: it needs the finished dialogs, and it overwrites the openers that make_dialog
  // installed.
  open_results_as_the_level_does(hud);
  return hud;
}


}  // namespace game
