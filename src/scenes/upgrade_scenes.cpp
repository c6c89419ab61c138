#include "scenes/upgrade_scenes.h"

#include <span>
#include <string>
#include <utility>

#include "platform/audio_listener.h"
#include "platform/audio_source.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "presentation/brisko.h"
#include "presentation/sounds_manager.h"
#include "scenes/back_key_popups.h"
#include "scenes/process_wide_objects.h"
#include "scenes/reward_prefabs.h"
#include "scenes/settings_dialog_prefab.h"
#include "shop/shop.h"
#include "scenes/shop_panel_prefab.h"
#include "scenes/ui_prefabs.h"
#include "upgrades/upgrade.h"
#include "upgrades/upgrade_manager.h"
#include "upgrades/upgrade_ui_manager.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Scene;

// ---------------------------------------------------------------------------------------
// Layout (pixels of the 1280x720 canvas, origin at the centre, y up)

constexpr int kColumns = 5;
constexpr float kGridLeft = -480, kGridTop = 130, kColumnStep = 240, kRowStep = 180;
constexpr float kCardW = 228, kCardH = 172;
constexpr float kHeaderY = 320, kTabsY = 255;
constexpr float kSettingsX = 612;

const engine::Color kBackdrop{0.25f, 0.18f, 0.14f, 1};
const engine::Color kHeaderColor{0.35f, 0.25f, 0.2f, 1};
const engine::Color kCardColor{0.98f, 0.94f, 0.85f, 1};
const engine::Color kLockColor{0, 0, 0, 0.65f};
const engine::Color kGreen{0.35f, 0.75f, 0.3f, 1};
const engine::Color kRed{0.85f, 0.3f, 0.25f, 1};
const engine::Color kGold{0.95f, 0.75f, 0.2f, 1};
const engine::Color kWhiteText{1, 1, 1, 1};

constexpr const char* kLightTab = "button_tab_light";
constexpr const char* kDarkTab = "button_tab_dark";

// ---------------------------------------------------------------------------------------
// Builders

void build_camera_and_sounds(Scene& scene) {
  GameObject& camera = scene.CreateObject("Main Camera");
  camera.transform().setLocalPosition({0, 0, -10});
  camera.AddComponent<engine::Camera>().background = kBackdrop;
  camera.AddComponent<engine::AudioListener>();

  GameObject& sounds = scene.CreateObject("SoundsManager");
  auto& manager = sounds.AddComponent<SoundsManager>();
  GameObject& upgrade = scene.CreateObject("upgrade", &sounds);
  upgrade.AddComponent<engine::AudioSource>().clip = "upgrade";
  manager.upgrade_sound = upgrade.GetComponent<engine::AudioSource>();
  for (int draw = 1; draw <= 18; ++draw) {
    const std::string name = brisko_namespace::brisko::click_sound_name(draw);
    scene.CreateObject(name, &sounds).AddComponent<engine::AudioSource>().clip = name;
  }
}

engine::Text& value_line(Scene& scene, GameObject& card, const std::string& name, float y, const std::string& icon) {
  engine::Text& line = ui::text(scene, name, card, {56, y, 100, 22}, "", 18);
  if (!icon.empty()) ui::image(scene, name + "_icon", line.gameObject(), {-62, 0, 20, 20}, icon);
  return line;
}

void build_card_lines(Scene& scene, GameObject& card, TableUpgrade& upgrade) {
  const std::string& id = card.name;
  upgrade.item_name_txt = ui::text(scene, id + "_name", card, {0, 70, 216, 24}, upgrade.upgradeItemName, 18);
  upgrade.itemImage = ui::image(scene, id + "_picture", card, {-60, 14, 84, 84}, upgrade.upgrade_sprites.front());
  upgrade.coins_text = value_line(scene, card, id + "_coins", 46, "icon_coin");
  upgrade.gems_text = value_line(scene, card, id + "_gems", 22, "icon_gem");
  upgrade.xp_text = value_line(scene, card, id + "_xp", -2, "icon_xp_star");
  upgrade.quantity_text = ui::text(scene, id + "_quantity", card, {0, -30, 216, 20}, "", 15);
  upgrade.advantage_text = ui::text(scene, id + "_advantage", card, {0, -50, 216, 20}, "", 15);
  const Ref<Upgrade> card_ref(upgrade);
  upgrade.upgrade_button = ui::button(scene, id + "_buy", card, {0, -72, 110, 26}, "BUY", "button_green", [card_ref] {
    if (card_ref) card_ref->ClickUpgrade();
  }, kGreen);
}

// Drawn last, so it covers the card (and takes presses) while shown.
void build_lock_overlay(Scene& scene, GameObject& card, TableUpgrade& upgrade) {
  const std::string& id = card.name;
  engine::Image& lock = ui::image(scene, id + "_lock", card, {0, 0, kCardW, kCardH}, "card_shade_panel", kLockColor, true);
  ui::image(scene, id + "_padlock", lock.gameObject(), {0, 24, 48, 48}, "icon_padlock");
  upgrade.lock_image = lock;
  upgrade.lock_text = ui::text(scene, id + "_lock_text", lock.gameObject(), {0, -30, 216, 28}, "", 18);
  upgrade.lock_text->color = kWhiteText;
  lock.gameObject().SetActive(false);
}

// The card prefab: background, name, picture, price and XP lines, quantity and advantage
// lines, buy button and the lock overlay on top. The object is named after the card class.
Upgrade& build_card(Scene& scene, GameObject& panel, const CardSlot& slot, engine::Vec2 at,
                    const Ref<UpgradeManager>& manager) {
  engine::Image& background = ui::image(scene, slot.class_name, panel, {at.x, at.y, kCardW, kCardH},
                                        "card_background", kCardColor);
  GameObject& card = background.gameObject();
  TableUpgrade& upgrade = slot.attach(card);
  upgrade.upgrade_manager = manager;
  upgrade.upgradeItemName = slot.title;
  upgrade.max_level = slot.max_level;
  for (int i = 0; i <= upgrade.table().step_count(); ++i)
    upgrade.upgrade_sprites.push_back("card_" + std::string(slot.picture) + "_" + std::to_string(i));
  build_card_lines(scene, card, upgrade);
  build_lock_overlay(scene, card, upgrade);
  return upgrade;
}

void build_panel(Scene& scene, GameObject& panel, std::span<const CardSlot> slots, const Ref<UpgradeManager>& manager) {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const auto column = static_cast<float>(static_cast<int>(i) % kColumns);
    const auto row = static_cast<float>(static_cast<int>(i) / kColumns);
    build_card(scene, panel, slots[i], {kGridLeft + column * kColumnStep, kGridTop - row * kRowStep}, manager);
  }
}

template <class Fn>
std::function<void()> on_ui(const Ref<UpgradeUIManager>& ui_manager, Fn fn) {
  return [ui_manager, fn] {
    if (ui_manager) fn(*ui_manager);
  };
}

// Coins, gems (both open the shop), XP progress and level, the next level-up reward and
// the close button.
void build_header(Scene& scene, GameObject& canvas, UpgradeUIManager& ui_manager) {
  const Ref<UpgradeUIManager> ui_ref(ui_manager);
  ui::bar(ui::image(scene, "header", canvas, {0, kHeaderY, 1280, 80}, "header_panel", kHeaderColor).gameObject());
  ui::button(scene, "cross_button", canvas, {-598, kHeaderY, 60, 52}, "X", "button_red",
             on_ui(ui_ref, [](UpgradeUIManager& m) { m.CrossBtnFUnction(); }), kRed);

  engine::Button& coins = ui::button(scene, "coins_btn", canvas, {-380, kHeaderY, 210, 50}, "", "header_coin_btn",
                                     on_ui(ui_ref, [](UpgradeUIManager& m) { m.CoinShop(); }), kGold);
  ui::image(scene, "coins_btn_icon", coins.gameObject(), {-80, 0, 36, 36}, "icon_coin");
  ui_manager.coins_txt = ui::text(scene, "coins_txt", coins.gameObject(), {0, 0, 120, 40}, "", 24);
  ui::text(scene, "coins_btn_plus", coins.gameObject(), {86, 0, 30, 40}, "+", 28);

  engine::Button& gems = ui::button(scene, "gems_btn", canvas, {-150, kHeaderY, 210, 50}, "", "header_gem_btn",
                                    on_ui(ui_ref, [](UpgradeUIManager& m) { m.GemsShop(); }), kGold);
  ui::image(scene, "gems_btn_icon", gems.gameObject(), {-80, 0, 36, 36}, "icon_gem");
  ui_manager.gems_txt = ui::text(scene, "gems_txt", gems.gameObject(), {0, 0, 120, 40}, "", 24);
  ui::text(scene, "gems_btn_plus", gems.gameObject(), {86, 0, 30, 40}, "+", 28);

  ui::text(scene, "xp_label", canvas, {30, kHeaderY, 60, 40}, "XP", 24).color = kWhiteText;
  ui_manager.xp_text = ui::text(scene, "xp_text", canvas, {150, kHeaderY, 180, 40}, "", 24);
  ui_manager.xp_text->color = kWhiteText;
  engine::Image& badge = ui::image(scene, "xp_level_badge", canvas, {290, kHeaderY, 64, 56}, "xp_level_star", kGold);
  ui_manager.main_xp_text = ui::text(scene, "main_xp_text", badge.gameObject(), {0, 0, 60, 40}, "", 26);

  const NextRewardParts next = build_next_reward_preview(scene, canvas, 420, kHeaderY);
  ui_manager.next_coin_reward_txt = next.coins;
  ui_manager.next_gem_reward_txt = next.gems;
}

void build_tabs_and_play(Scene& scene, GameObject& canvas, UpgradeUIManager& ui_manager) {
  const Ref<UpgradeUIManager> ui_ref(ui_manager);
  ui_manager.light_sp = kLightTab;
  ui_manager.dark_sp = kDarkTab;
  engine::Button& kitchen = ui::button(scene, "kitchen_button", canvas, {-530, kTabsY, 180, 48}, "KITCHEN", kLightTab,
                                       on_ui(ui_ref, [](UpgradeUIManager& m) { m.Kitchen_Btn(); }));
  engine::Button& ingredients = ui::button(scene, "ing_button", canvas, {-335, kTabsY, 190, 48}, "INGREDIENTS", kDarkTab,
                                           on_ui(ui_ref, [](UpgradeUIManager& m) { m.Ingrediants_Btn(); }));
  ui_manager.kitchen_button = kitchen.GetComponent<engine::Image>();
  ui_manager.ing_button = ingredients.GetComponent<engine::Image>();
  ui::button(scene, "play_button", canvas, {530, kTabsY, 200, 52}, "PLAY", "button_green",
             on_ui(ui_ref, [](UpgradeUIManager& m) { m.PLAYGAME(); }), kGreen);
}

void build_claim_panel(Scene& scene, GameObject& canvas, UpgradeUIManager& ui_manager) {
  const ClaimPanelParts parts =
      game::build_claim_panel(scene, canvas, on_ui(Ref<UpgradeUIManager>(ui_manager), [](UpgradeUIManager& m) { m.ClaimClick(); }));
  ui_manager.coinRewardTxt = parts.coins;
  ui_manager.gemRewardTxt = parts.gems;
  ui_manager.claimPannel = parts.panel;
  parts.panel->GetComponent<engine::Panel>()->open = on_ui(Ref<UpgradeUIManager>(ui_manager), [](UpgradeUIManager& m) {
    m.ClaimOpening();
  });
}

void build_upgrade_screen(Scene& scene, const WorldFacts& world, const WorldCardSlots& cards) {
  build_camera_and_sounds(scene);
  add_process_wide_objects(scene);  // the claim panel pays through the economy object

  GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>().screenSpace = true;
  ui::image(scene, "background", canvas, {0, 0, 1280, 720}, "upgrade_background", kBackdrop);

  GameObject& managers = scene.CreateObject("UpgradeManager");
  auto& upgrade_manager = managers.AddComponent<UpgradeManager>();
  auto& ui_manager = managers.AddComponent<UpgradeUIManager>();
  upgrade_manager.upgrade_ui_manager = ui_manager;
  const Ref<UpgradeManager> manager_ref(upgrade_manager);

  build_header(scene, canvas, ui_manager);
  ui::text(scene, "screen_title", canvas, {0, kTabsY, 420, 44}, world.upgrade_title, 26).color = kWhiteText;
  build_tabs_and_play(scene, canvas, ui_manager);

  GameObject& kitchen_panel = ui::group(scene, "kitchen_panel", canvas);
  build_panel(scene, kitchen_panel, cards.kitchen, manager_ref);
  GameObject& ingredients_panel = ui::group(scene, "ingrediatns_panel", canvas);
  build_panel(scene, ingredients_panel, cards.ingredients, manager_ref);
  ui_manager.kitchen_panel = kitchen_panel;
  ui_manager.ingrediatns_panel = ingredients_panel;
  engine::Panel& tabs = ui::panel(kitchen_panel, "upgrade_tabs", [] {},
                                  {{"kitchen", on_ui(Ref<UpgradeUIManager>(ui_manager), [](UpgradeUIManager& m) { m.Kitchen_Btn(); })},
                                   {"ingredients", on_ui(Ref<UpgradeUIManager>(ui_manager), [](UpgradeUIManager& m) { m.Ingrediants_Btn(); })}});
  tabs.kind = engine::Panel::Kind::Screen;

  // The reward waits from the start: the shop, opened later, is drawn over it.
  build_claim_panel(scene, canvas, ui_manager);
  // On the upgrade screen bought coins and gems show in its header, and the close shrinks
  // with the screen's own animation.
  const Ref<UpgradeUIManager> ui_ref(ui_manager);
  ShopHooks hooks;
  hooks.pay_coins = [ui_ref](int coins) {
    if (!ui_ref) return false;
    ui_ref->AddEarnedCoins(coins);
    return true;
  };
  hooks.pay_gems = [ui_ref](int gems) {
    if (!ui_ref) return false;
    ui_ref->AddEarnedGems(gems);
    return true;
  };
  hooks.close = [ui_ref](Shop& /*shop*/) {
    if (ui_ref) ui_ref->CLoseShop();
  };
  // Steps bought in the shop show on their cards at once.
  hooks.upgrades_bought = [ui_ref, &scene] {
    for (Upgrade* card : scene.FindObjectsOfType<Upgrade>(true)) card->UpdateStatus();
    if (ui_ref) ui_ref->UpdateUI_Elements();
  };
  hooks.table = world.table;
  Shop& shop = build_shop_panel(scene, canvas, std::move(hooks));
  ui_manager.coins_shop_panel = shop.gameObject();
  ui_manager.coins_bundles_obj = shop.coins_panel;
  ui_manager.gems_bundles_obj = shop.gems_panel;

  add_back_key_popups(scene);
  build_settings_dialog(scene, ui::group(scene, "settings_slot", canvas, kSettingsX, kHeaderY), {&ui_manager});
}

}  // namespace

void build_upgrade_scene(Scene& scene, const WorldFacts& world, const WorldCardSlots& cards) {
  build_upgrade_screen(scene, world, cards);
}

}  // namespace game
