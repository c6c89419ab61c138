/*
 * Lays out the top bar and connects it to its manager in both directions. The text objects,
 * created empty, are handed to the manager's fields, while presses reach the manager through `on`,
 * which does nothing once it is gone. Positions and widths are worked out from the text size
 * during the build and are not adjusted afterwards.
 */
#include "scenes/top_bar_prefab.h"

#include "progression/t1_level_manager.h"
#include "scenes/reward_prefabs.h"
#include "scenes/settings_dialog_prefab.h"
#include "scenes/ui_prefabs.h"

namespace game {
namespace {

using engine::GameObject;
using ui::on;

// The bar's centre: at 80 high it covers y = 280 to 360, ending exactly at the top edge of the
// 720-high canvas.
constexpr float kBarY = 320;
const engine::Color kBarColor{0.35f, 0.25f, 0.2f, 1};
const engine::Color kGold{0.95f, 0.75f, 0.2f, 1};
const engine::Color kWhite{1, 1, 1, 1};

engine::Text& currency_button(engine::Scene& scene, GameObject& canvas, const std::string& name, float x,
                              const std::string& icon, std::function<void()> action) {
  // One width serves both the button and its contents, because `fill_balance` places the icon and
  // the plus from the button's edges.
  const float w = TopBarPlaces(scene).balance_w();
  engine::Button& b = ui::click_button(scene, name, canvas, {x, kBarY, w, 50}, "", "button_gold", std::move(action));
  return fill_balance(scene, b.gameObject(), w, name, icon, name + "_txt");
}

}  // namespace

engine::Text& fill_balance(engine::Scene& scene, GameObject& button, float w, const std::string& prefix,
                           const std::string& icon, const std::string& amount) {
  // `ui::text` grows heights with the text size, so 40 would become 60 at 150 % and overrun a
  // 50-high button; both texts are set back to this height.
  constexpr float kInside = 46;  // the button's height inside its rim
  ui::image(scene, prefix + "_icon", button, {-w / 2 + 25, 0, 36, 36}, "icon_" + icon);
  ui::text(scene, prefix + "_plus", button, {w / 2 - 19, 0, 30, 40}, "+", 28).size.y = kInside;
  // At w = 210 the icon ends at -62, the figure covers -60 to 60 and the plus starts at 71. At w =
  // 256 the figure moves 2 right to stay clear of the icon.
  engine::Text& figure = ui::text(scene, amount, button, {ui::TextSize(scene)(0, 2), 0, w - 90, 40}, "", 24);
  figure.size.y = kInside;
  return figure;
}

BarXp build_bar_xp(engine::Scene& scene, GameObject& canvas, float y, const std::string& figure_name,
                   const std::string& level_name) {
  const ui::TextSize size(scene);
  ui::text(scene, "xp_label", canvas, {size(30, 68), y, 60, 40}, "XP", 24).color = kWhite;
  engine::Text& figure = ui::text(scene, figure_name, canvas, {size(150, 170), y, size(180, 140), 40}, "", 24);
  figure.color = kWhite;
  // At 125 % this already gives 78, not the halfway 59, since the second line needs its full
  // height as soon as text grows.
  figure.size.y = size.larger(40, 78);  // two lines at large text, inside the bar
  engine::Image& badge = ui::image(scene, "xp_level_badge", canvas, {size(290, 280), y, 64, 56}, "xp_level_star", kGold);
  engine::Text& level = ui::text(scene, level_name, badge.gameObject(), {0, 0, 60, 40}, "", 26);
  level.size.y = 56;  // on the badge
  return {&figure, &level};
}

// Across the bar, at 100 % text and at 150 %: wider buttons for larger labels.
void build_top_bar(engine::Scene& scene, GameObject& canvas, LevelMapManager& manager, TopBarParts parts) {
  const ui::TextSize size(scene);
  ui::bar(ui::image(scene, "top_bar", canvas, {0, kBarY, 1280, 80}, "header_panel", kBarColor).gameObject());
  ui::click_button(scene, "menu_button", canvas, {size(-575, -565), kBarY, size(110, 130), 52}, "MENU", "button_blue",
                   on(manager, [](LevelMapManager& m) { m.MenuButton(); }));
  // The places form one row, so moving or widening one part means checking its neighbours at both
  // sizes. At 100 % the coins cover -485 to -275 and the gems -255 to -45; at 150 % they cover
  // -488 to -232 and -224 to 32, with the XP label starting at 38.
  const TopBarPlaces places(scene);
  manager.total_coins = currency_button(scene, canvas, "coins_button", places.coins_x(), "coin",
                                        on(manager, [](LevelMapManager& m) { m.Shop_Button(); }));
  manager.gems_text = currency_button(scene, canvas, "gems_button", places.gems_x(), "gem",
                                      on(manager, [](LevelMapManager& m) { m.Gem_Shop_Button(); }));
  const BarXp xp = build_bar_xp(scene, canvas, kBarY, "xp_txt", "main_xp");
  manager.xp_txt = xp.figure;
  manager.main_xp = xp.level;
  if (parts.upgrades_button)
    ui::click_button(scene, "upgrades_button", canvas, {size(470, 460), kBarY, size(190, 228), 52}, "UPGRADES", "button_green",
                     on(manager, [](LevelMapManager& m) { m.UPGRADES(); }));
  // The settings dialog's opener takes this corner.
  build_settings_dialog(scene, ui::group(scene, "settings_slot", canvas, 605, kBarY));
}

// The preview stands at x = 420, inside the span of the upgrades button (375 to 565 at 100 %), so
// it suits a bar built with `upgrades_button` false.
void build_next_reward_preview(engine::Scene& scene, GameObject& canvas, T1LevelManager& manager) {
  const NextRewardParts next = game::build_next_reward_preview(scene, canvas, 420, kBarY);
  manager.next_coin_reward_txt = next.coins;
  manager.next_gem_reward_txt = next.gems;
}

}  // namespace game
