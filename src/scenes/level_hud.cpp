#include "scenes/level_hud.h"

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "kitchen/table_shop_manager.h"
#include "level/dialogs.h"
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
constexpr Vec2 kTopBarSize{1280, 64};
constexpr Vec3 kCoinIconAt{-590, kTopBarY, 0};
constexpr Vec3 kEarningsAt{-470, kTopBarY, 0};
constexpr Vec3 kStarBarAt{-230, kTopBarY, 0};
constexpr Vec2 kStarBarSize{220, 28};
constexpr Vec3 kClockIconAt{-40, kTopBarY, 0};
constexpr Vec3 kClockAt{40, kTopBarY, 0};
constexpr Vec3 kPaceBadgeAt{-570, 270, 0};  // under the coins, clear of the order bubbles
constexpr Vec3 kCustomerIconAt{160, kTopBarY, 0};
constexpr Vec3 kCustomerCountAt{215, kTopBarY, 0};
constexpr Vec3 kXpIconAt{330, kTopBarY, 0};
constexpr Vec3 kXpLevelAt{380, kTopBarY, 0};
constexpr Vec3 kSubXpAt{482, kTopBarY, 0};
constexpr Vec2 kSubXpSize{160, 44};  // "45210 / 61000" on one line
constexpr Vec3 kPauseButtonAt{598, kTopBarY, 0};
constexpr Vec3 kShopButtonAt{575, 270, 0};  // under the pause button
constexpr Vec2 kShopButtonSize{110, 44};
constexpr Vec2 kIconSize{44, 44};
constexpr Vec2 kButtonSize{220, 64};
constexpr float kFontSmall = 22, kFontMedium = 28, kFontLarge = 40, kFontXp = 20;
constexpr Vec2 kLargeLine{320, 56};  // a line of the large font
constexpr double kDialogPopSeconds = 0.3;
// ---- small builders ----


engine::Text& make_text(engine::Scene& scene, GameObject& parent, const std::string& name, Vec3 at,
                        const std::string& content, float font_size, Vec2 size = {260, 44}) {
  return ui::text(scene, name, parent, {at.x, at.y, size.x, size.y}, content, font_size);
}

engine::Image& make_icon(engine::Scene& scene, GameObject& parent, const std::string& name, Vec3 at,
                         const std::string& picture, Vec2 size) {
  return ui::image(scene, name, parent, {at.x, at.y, size.x, size.y}, picture);
}

engine::Button& make_button(engine::Scene& scene, GameObject& parent, const std::string& name, Vec3 at,
                            const std::string& label, std::function<void()> action, Vec2 size = kButtonSize) {
  engine::Button& button = ui::button(scene, name, parent, {at.x, at.y, size.x, size.y}, label, "button",
                                      [] { brisko_namespace::brisko::click(); });
  button.AddListener(std::move(action));
  if (GameObject* caption = button.gameObject().transform().GetChild(0))
    if (auto* text = caption->GetComponent<engine::Text>()) text->fontSize = kFontMedium;
  return button;
}

// A dialog hidden at scale (0, 0, 1) that pops in with its animator.
GameObject& make_dialog(engine::Scene& scene, GameObject& parent, const std::string& name, Vec3 at, Vec2 size) {
  GameObject& o = build::object(scene, name, &parent, at);
  build::image(o, "dialog_panel", size, true);
  auto& animator = o.AddComponent<engine::Animator>();
  animator.clips.push_back({"show", static_cast<float>(kDialogPopSeconds), false,
                            {{engine::AnimatedProperty::Scale, {{0, {0, 0, 1}}, {static_cast<float>(kDialogPopSeconds), {1, 1, 1}}}}},
                            {}});
  animator.enabled = false;
  hide_dialog(o);
  const engine::Ref<GameObject> ref(o);
  ui::panel(o, name, [ref] { show_dialog(ref); });
  return o;
}

// A pill with a turtle and the relaxed pace ("75 %"), hidden until a relaxed pace shows it.
std::pair<GameObject*, engine::Text*> make_pace_badge(engine::Scene& scene, GameObject& parent, const std::string& name,
                                                      Vec3 at) {
  GameObject& badge = make_icon(scene, parent, name, at, "pace_badge", {132, 40}).gameObject();
  make_icon(scene, badge, name + "_turtle", {-40, 0, 0}, "pace_relaxed", {34, 34});
  engine::Text& text = make_text(scene, badge, name + "_text", {18, 0, 0}, "100 %", kFontSmall, {86, 36});
  badge.SetActive(false);
  return {&badge, &text};
}

void build_top_bar(engine::Scene& scene, Hud& hud) {
  GameObject& canvas = *hud.canvas;
  ui::bar(make_icon(scene, canvas, "top_bar", {0, kTopBarY, 0}, "hud_top_bar", kTopBarSize).gameObject());
  make_icon(scene, canvas, "coin_icon", kCoinIconAt, "coin", kIconSize);
  hud.target->topBar_target_text = &make_text(scene, canvas, "earnings_text", kEarningsAt, "0 / 0", kFontMedium);
  make_icon(scene, canvas, "star_bar_back", kStarBarAt, "star_bar_bg", kStarBarSize);
  auto& stars = make_icon(scene, canvas, "star_bar", kStarBarAt, "star_bar_fill", kStarBarSize);
  stars.fillMethod = engine::FillMethod::Horizontal;
  stars.fillAmount = 0;
  hud.target->stars_to_be_filled = &stars;
  hud.other->clock_icon = make_icon(scene, canvas, "clock_icon", kClockIconAt, "clock", kIconSize);
  hud.other->timerText = &make_text(scene, canvas, "timer_text", kClockAt, "0 : 0", kFontMedium, {120, 44});
  const auto [pace_badge, pace_text] = make_pace_badge(scene, canvas, "pace_badge", kPaceBadgeAt);
  hud.other->pace_badge = pace_badge;
  hud.other->pace_text = pace_text;
  make_icon(scene, canvas, "customer_icon", kCustomerIconAt, "customer_icon", kIconSize);
  hud.other->customerCountText = &make_text(scene, canvas, "customer_count_text", kCustomerCountAt, "", kFontMedium, {60, 44});
  make_icon(scene, canvas, "xp_icon", kXpIconAt, "xp_star", kIconSize);
  hud.other->main_xp_text = &make_text(scene, canvas, "xp_level_text", kXpLevelAt, "1", kFontMedium, {80, 44});
  hud.other->SubXptxt = &make_text(scene, canvas, "sub_xp_text", kSubXpAt, "0 / 0", kFontXp, kSubXpSize);
  PauseButton* pause = hud.pause;
  engine::Button& button = make_button(scene, canvas, "pause_button", kPauseButtonAt, "II",
                                       [pause] { pause->StartPausePanel(); }, {64, 64});
  hud.pause->pause_btn = &button;
  hud.pause_button = &button.gameObject();
}

void build_target_dialog(engine::Scene& scene, Hud& hud) {
  GameObject& dialog = make_dialog(scene, *hud.canvas, "target_dialogue", {0, 0, 0}, {460, 300});
  // A notice with nothing to press: while it is up the level's input is frozen, and once input
  // is back presses go through it to the kitchen.
  dialog.GetComponent<engine::Image>()->raycastTarget = false;
  make_text(scene, dialog, "target_title", {0, 90, 0}, "TARGET", kFontLarge, kLargeLine);
  hud.target->target_dialogue = &dialog;
  hud.target->dialogue_target_text = &make_text(scene, dialog, "dialogue_target_text", {0, 10, 0}, "0", kFontLarge, kLargeLine);
  hud.target->dialogue_level_text = &make_text(scene, dialog, "dialogue_level_text", {0, -50, 0}, "LEVEL 1", kFontMedium);
  make_text(scene, dialog, "rem_customers_label", {-50, -100, 0}, "CUSTOMERS", kFontSmall, {160, 36});
  hud.target->rem_customers_text = &make_text(scene, dialog, "rem_customers_text", {70, -100, 0}, "0", kFontSmall, {60, 36});
}

void build_pause_panel(engine::Scene& scene, Hud& hud) {
  GameObject& panel = make_dialog(scene, *hud.canvas, "pause_panel", {0, 0, 0}, {480, 440});
  PauseButton* pause = hud.pause;
  OtherUI* other = hud.other;
  // The menu stops the game once it has opened.
  panel.GetComponent<engine::Animator>()->clips.front().events.push_back(
      {static_cast<float>(kDialogPopSeconds), [pause] { pause->PauseGame(); }});
  hud.pause->pausePanel = &panel;
  panel.GetComponent<engine::Panel>()->open = [pause] { pause->StartPausePanel(); };
  hud.other->pausePannel = &panel;
  make_text(scene, panel, "pause_title", {0, 170, 0}, "PAUSED", kFontLarge, kLargeLine);
  hud.pause->resume_btn = &make_button(scene, panel, "resume_button", {0, 90, 0}, "RESUME", [pause] { pause->ResumeGame(); });
  make_button(scene, panel, "pause_home_button", {0, 10, 0}, "HOME", [other] { other->HOME(); });
  make_button(scene, panel, "pause_replay_button", {0, -70, 0}, "REPLAY", [other] { other->REPLAY(); });
  // LevelMapBtn keeps the time scale; from the pause menu the map must not open paused.
  make_button(scene, panel, "pause_level_map_button", {0, -150, 0}, "LEVEL MAP", [other] {
    engine::Runtime::current()->timeScale = 1;
    other->LevelMapBtn();
  });
}

void build_failure_dialog(engine::Scene& scene, Hud& hud) {
  GameObject& dialog = make_dialog(scene, *hud.canvas, "level_failed_dialogue", {0, 0, 0}, {560, 500});
  LevelComplete* lc = hud.complete;
  OtherUI* other = hud.other;
  lc->level_failed_dialogue = &dialog;
  make_text(scene, dialog, "failed_title", {0, 200, 0}, "LEVEL FAILED", kFontLarge, {400, 50});
  make_text(scene, dialog, "fail_served_label", {-110, 120, 0}, "Served", kFontMedium);
  lc->fail_served_cusotmers = &make_text(scene, dialog, "fail_served_cusotmers", {130, 120, 0}, "0 / 0", kFontMedium);
  make_text(scene, dialog, "fail_achived_label", {-110, 60, 0}, "Earned", kFontMedium);
  lc->fail_achived = &make_text(scene, dialog, "fail_achived", {130, 60, 0}, "0", kFontMedium);
  make_text(scene, dialog, "fail_target_label", {-110, 0, 0}, "Target", kFontMedium);
  lc->fail_target = &make_text(scene, dialog, "fail_target", {130, 0, 0}, "0", kFontMedium);
  make_button(scene, dialog, "failed_replay_button", {0, -80, 0}, "REPLAY", [other] { other->REPLAY(); });
  make_button(scene, dialog, "failed_home_button", {-125, -170, 0}, "HOME", [other] { other->HOME(); });
  make_button(scene, dialog, "failed_level_map_button", {125, -170, 0}, "LEVEL MAP", [other] { other->LevelMapBtn(); });
}

void build_completion_dialog(engine::Scene& scene, Hud& hud) {
  GameObject& dialog = make_dialog(scene, *hud.canvas, "level_complete_dialogue", {0, 0, 0}, {580, 540});
  LevelComplete* lc = hud.complete;
  OtherUI* other = hud.other;
  lc->level_complete_dialogue = &dialog;
  make_text(scene, dialog, "complete_title", {0, 225, 0}, "LEVEL COMPLETE", kFontLarge, {440, 50});
  make_icon(scene, dialog, "complete_stars_back", {0, 160, 0}, "stars_empty", {300, 80});
  auto& stars = make_icon(scene, dialog, "complete_stars", {0, 160, 0}, "stars_full", {300, 80});
  stars.fillMethod = engine::FillMethod::Horizontal;
  stars.fillAmount = 0;
  lc->starts_to_be_filled = &stars;
  const auto [pace_badge, pace_text] = make_pace_badge(scene, dialog, "complete_pace_badge", {204, 160, 0});
  lc->pace_badge = pace_badge;
  lc->pace_text = pace_text;
  const std::array<std::pair<const char*, engine::Ref<engine::Text> LevelComplete::*>, 4> rows = {{
      {"comp_served_cusotmers", &LevelComplete::comp_served_cusotmers},
      {"comp_earnings", &LevelComplete::comp_earnings},
      {"comp_tip", &LevelComplete::comp_tip},
      {"comp_t_earnings", &LevelComplete::comp_t_earnings},
  }};
  const std::array<const char*, 4> labels = {"Served", "Earnings", "Tips", "Total"};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const float y = 90 - 50 * static_cast<float>(i);
    make_text(scene, dialog, std::string(rows[i].first) + "_label", {-110, y, 0}, labels[i], kFontMedium);
    lc->*(rows[i].second) = &make_text(scene, dialog, rows[i].first, {130, y, 0}, "0", kFontMedium);
  }
  make_button(scene, dialog, "next_button", {125, -130, 0}, "NEXT", [other] { other->NEXT(); });
  make_button(scene, dialog, "complete_replay_button", {-125, -130, 0}, "REPLAY", [other] { other->REPLAY(); });
  make_button(scene, dialog, "complete_home_button", {-125, -210, 0}, "HOME", [other] { other->HOME(); });
  make_button(scene, dialog, "complete_level_map_button", {125, -210, 0}, "LEVEL MAP", [other] { other->LevelMapBtn(); });
  GameObject& particles = build::object(scene, "congrats_particles", hud.canvas, {0, 200, 0});
  auto& effect = particles.AddComponent<engine::ParticleEffect>();
  effect.effect = "confetti";
  effect.duration = 2.0;
  lc->congrats_par = &effect;
}

void build_offer_dialogs(engine::Scene& scene, Hud& hud) {
  LevelComplete* lc = hud.complete;
  OtherUI* other = hud.other;
  // Shown with the completion dialog, so it lies below it, clear of the top bar.
  GameObject& last = make_dialog(scene, *hud.canvas, "last_level_dialogue", {0, -318, 0}, {640, 70});
  make_text(scene, last, "last_level_text", {0, 0, 0}, "You finished every level of this restaurant!", kFontSmall,
            {600, 40});
  lc->last_level_dialogue = &last;

  GameObject& bonus = make_dialog(scene, *hud.canvas, "bonus_dialog", {0, 0, 0}, {500, 320});
  make_text(scene, bonus, "bonus_title", {0, 110, 0}, "BONUS", kFontLarge, kLargeLine);
  lc->bonus_txt_1 = &make_text(scene, bonus, "bonus_txt_1", {0, 45, 0}, "0", kFontLarge, kLargeLine);
  lc->bonus_txt_2 = &make_text(scene, bonus, "bonus_txt_2", {0, -15, 0}, "0", kFontMedium);
  make_button(scene, bonus, "bonus_claim_button", {0, -100, 0}, "CLAIM", [lc] { lc->bonus_rew_claim_btn(); });
  lc->Bonus_Dialog = &bonus;

  GameObject& rate = make_dialog(scene, *hud.canvas, "rate_us_dialog", {0, 0, 0}, {500, 320});
  make_text(scene, rate, "rate_us_text", {0, 90, 0}, "Enjoying the game? Rate us!", kFontMedium, {440, 44});
  make_button(scene, rate, "rate_us_ok_button", {-120, -60, 0}, "RATE", [other] { other->rate_us_ok_btn(); });
  make_button(scene, rate, "rate_us_close_button", {120, -60, 0}, "LATER", [other] { other->rate_us_close(); });
  lc->rate_us_dialog = &rate;
  other->rate_us_dialog = &rate;

  GameObject& coins = make_dialog(scene, *hud.canvas, "coins_dialog", {0, 0, 0}, {460, 280});
  make_text(scene, coins, "coins_dialog_text", {0, 60, 0}, "Thank you! 1200 coins", kFontMedium, {420, 44});
  make_button(scene, coins, "coins_dialog_ok_button", {0, -60, 0}, "OK", [other] { other->coins_dialog_ok_btn(); });
  other->coins_dialog = &coins;
}

// The kitchen's shortcut to the shop: the SHOP button opens the shop pop-up with the saved
// coin total; coins and gems bought there go straight into the bank, and it sells the
// upgrades of the world being played.
void build_kitchen_shop(engine::Scene& scene, Hud& hud) {
  auto& manager = build::object(scene, "TableShopManager", hud.canvas, {0, 0, 0}).AddComponent<TableShopManager>();
  const engine::Ref<TableShopManager> ref(manager);
  ShopHooks hooks;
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
  hooks.close = [ref](Shop& closing) {
    closing.Close_shop();  // the close control hides the panel itself
    if (ref) ref->CloseShop();
  };
  // Upgrades bought here take effect at the next level start, as on the upgrade screen.
  hooks.upgrades_bought = [ref] {
    if (ref) ref->UpdateUI();
  };
  hooks.table = GameManager_old::Instance().current_table;
  Shop& shop = build_shop_panel(scene, *hud.canvas, std::move(hooks));
  manager.shop_panel = shop.gameObject();
  shop.GetComponent<engine::Panel>()->open = [ref] {
    if (ref) ref->Shop_Button();
  };
  make_icon(scene, shop.gameObject(), "kitchen_shop_coin_icon", {40, 250, 0}, "coin", kIconSize);
  manager.total_coins_txt = &make_text(scene, shop.gameObject(), "kitchen_shop_coins", {130, 250, 0}, "0",
                                       kFontMedium, {140, 44});
  hud.shop_button = &make_button(scene, *hud.canvas, "kitchen_shop_button", kShopButtonAt, "SHOP", [ref] {
                       if (ref) ref->Shop_Button();
                     }, kShopButtonSize).gameObject();
}

// The result dialogs open with the figures the level driver gives them.
void open_results_as_the_level_does(Hud& hud) {
  UIManager* ui = hud.ui;
  const auto open_with = [](const engine::Ref<GameObject>& dialog, std::function<void()> open) {
    if (dialog) dialog->GetComponent<engine::Panel>()->open = std::move(open);
  };
  open_with(hud.complete->level_complete_dialogue, [ui] { ui->ShowLevelComplete(12, 12, 1480, 36, 1.0f); });
  open_with(hud.complete->level_failed_dialogue, [ui] { ui->ShowLevelFailed(12, 7, 455, 1200); });
  open_with(hud.target->target_dialogue, [ui] { ui->ShowTargetDialogue(1200, 40); });
}

}  // namespace

Hud build_level_hud(engine::Scene& scene, RestaurantManager& rm) {
  Hud hud;
  GameObject& ui_object = build::object(scene, "UIManager", nullptr, {0, 0, 0});
  hud.ui = &ui_object.AddComponent<UIManager>();
  hud.target = &ui_object.AddComponent<Target>();
  hud.other = &ui_object.AddComponent<OtherUI>();
  hud.pause = &ui_object.AddComponent<PauseButton>();
  hud.complete = &ui_object.AddComponent<LevelComplete>();
  hud.ui->restaurant_manager = &rm;
  hud.ui->target = hud.target;
  hud.ui->other_ui = hud.other;
  hud.ui->level_complete = hud.complete;
  hud.other->ui_manager = hud.ui;
  hud.complete->ui_manager = hud.ui;
  hud.canvas = &build::object(scene, "HUD", nullptr, {0, 0, 0});
  hud.canvas->AddComponent<engine::Canvas>().sortingOrder = 10;
  build_top_bar(scene, hud);
  build_kitchen_shop(scene, hud);  // under the dialogs: the pause menu and the results show over it
  build_target_dialog(scene, hud);
  build_pause_panel(scene, hud);
  build_failure_dialog(scene, hud);
  build_completion_dialog(scene, hud);
  build_offer_dialogs(scene, hud);
  open_results_as_the_level_does(hud);
  return hud;
}


}  // namespace game
