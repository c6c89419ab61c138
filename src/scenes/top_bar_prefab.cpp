#include "scenes/top_bar_prefab.h"

#include "progression/t1_level_manager.h"
#include "scenes/reward_prefabs.h"
#include "scenes/settings_dialog_prefab.h"
#include "scenes/ui_prefabs.h"

namespace game {
namespace {

using engine::GameObject;

constexpr float kBarY = 320;
const engine::Color kBarColor{0.35f, 0.25f, 0.2f, 1};
const engine::Color kGold{0.95f, 0.75f, 0.2f, 1};
const engine::Color kWhite{1, 1, 1, 1};

template <class Fn>
std::function<void()> on(LevelMapManager& manager, Fn fn) {
  const engine::Ref<LevelMapManager> ref(manager);
  return [ref, fn] {
    if (ref) fn(*ref);
  };
}

engine::Text& currency_button(engine::Scene& scene, GameObject& canvas, const std::string& name, float x,
                              const std::string& icon, std::function<void()> action) {
  engine::Button& b = ui::click_button(scene, name, canvas, {x, kBarY, 210, 50}, "", "button_gold", std::move(action));
  ui::image(scene, name + "_icon", b.gameObject(), {-80, 0, 36, 36}, "icon_" + icon);
  ui::text(scene, name + "_plus", b.gameObject(), {86, 0, 30, 40}, "+", 28);
  return ui::text(scene, name + "_txt", b.gameObject(), {0, 0, 120, 40}, "", 24);
}

}  // namespace

void build_top_bar(engine::Scene& scene, GameObject& canvas, LevelMapManager& manager, TopBarParts parts) {
  ui::bar(ui::image(scene, "top_bar", canvas, {0, kBarY, 1280, 80}, "header_panel", kBarColor).gameObject());
  ui::click_button(scene, "menu_button", canvas, {-575, kBarY, 110, 52}, "MENU", "button_blue",
                   on(manager, [](LevelMapManager& m) { m.MenuButton(); }));
  manager.total_coins = currency_button(scene, canvas, "coins_button", -380, "coin",
                                        on(manager, [](LevelMapManager& m) { m.Shop_Button(); }));
  manager.gems_text = currency_button(scene, canvas, "gems_button", -150, "gem",
                                      on(manager, [](LevelMapManager& m) { m.Gem_Shop_Button(); }));
  ui::text(scene, "xp_label", canvas, {30, kBarY, 60, 40}, "XP", 24).color = kWhite;
  manager.xp_txt = ui::text(scene, "xp_txt", canvas, {150, kBarY, 180, 40}, "", 24);
  manager.xp_txt->color = kWhite;
  engine::Image& badge = ui::image(scene, "xp_level_badge", canvas, {290, kBarY, 64, 56}, "xp_level_star", kGold);
  manager.main_xp = ui::text(scene, "main_xp", badge.gameObject(), {0, 0, 60, 40}, "", 26);
  if (parts.upgrades_button)
    ui::click_button(scene, "upgrades_button", canvas, {470, kBarY, 190, 52}, "UPGRADES", "button_green",
                     on(manager, [](LevelMapManager& m) { m.UPGRADES(); }));
  // The settings dialog's opener takes this corner.
  build_settings_dialog(scene, ui::group(scene, "settings_slot", canvas, 605, kBarY));
}

void build_next_reward_preview(engine::Scene& scene, GameObject& canvas, T1LevelManager& manager) {
  const NextRewardParts next = game::build_next_reward_preview(scene, canvas, 420, kBarY);
  manager.next_coin_reward_txt = next.coins;
  manager.next_gem_reward_txt = next.gems;
}

}  // namespace game
