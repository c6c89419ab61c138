/*
 * Assembles one world's upgrade screen in a single pass: camera and sounds, then the canvas with
 * header, tabs, card panels, claim panel, shop and settings. UpgradeManager and UpgradeUIManager
 * sit on one object; the builders store the widgets they make in the UI manager's fields, and
 * button handlers reach it through a Ref tested at press time. A CardSlot becomes a card in three
 * steps: attach its component, fill in its facts, then build the widgets that read them. Creation
 * order matters, since later canvas children are drawn over earlier ones.
 */
#include "scenes/upgrade_scenes.h"

#include <span>
#include <string>
#include <utility>

#include "platform/audio_listener.h"
#include "platform/audio_source.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/rect_mask.h"
#include "platform/scroll_view.h"
#include "presentation/brisko.h"
#include "presentation/sounds_manager.h"
#include "scenes/back_key_popups.h"
#include "scenes/process_wide_objects.h"
#include "scenes/reward_prefabs.h"
#include "scenes/settings_dialog_prefab.h"
#include "shop/shop.h"
#include "scenes/shop_panel_prefab.h"
#include "scenes/top_bar_prefab.h"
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

constexpr float kHeaderY = 320, kTabsY = 255;
// The cards scroll in a view from under the tabs to the window's foot; at 100 % text every
// card of a panel fits in it.
constexpr float kViewTop = 225, kViewBottom = -355, kViewPadding = 9;
// The canvas ends at x = 640, so the settings slot is centred 28 units from the right edge.
constexpr float kSettingsX = 612;

// Used both as the camera's background and as the colour of the full-screen picture, so the two
// match.
const engine::Color kBackdrop{0.25f, 0.18f, 0.14f, 1};
const engine::Color kHeaderColor{0.35f, 0.25f, 0.2f, 1};
const engine::Color kCardColor{0.98f, 0.94f, 0.85f, 1};
// Partly transparent, so a locked card still shows through its shade.
const engine::Color kLockColor{0, 0, 0, 0.65f};
const engine::Color kGreen{0.35f, 0.75f, 0.3f, 1};
const engine::Color kRed{0.85f, 0.3f, 0.25f, 1};
const engine::Color kGold{0.95f, 0.75f, 0.2f, 1};
const engine::Color kWhiteText{1, 1, 1, 1};

// The kitchen tab is built with the light picture and the ingredients tab with the dark one; the
// UI manager receives both names.
constexpr const char* kLightTab = "button_tab_light";
constexpr const char* kDarkTab = "button_tab_dark";

// ---------------------------------------------------------------------------------------
// Builders

void build_camera_and_sounds(Scene& scene) {
  GameObject& camera = scene.CreateObject("Main Camera");
  camera.transform().setLocalPosition({0, 0, -10});
  camera.AddComponent<engine::Camera>().background = kBackdrop;
  camera.AddComponent<engine::AudioListener>();

  // The sound sources are children of the manager's object. The upgrade source is also stored in a
  // field, while the click sources are told apart only by their object names.
  GameObject& sounds = scene.CreateObject("SoundsManager");
  auto& manager = sounds.AddComponent<SoundsManager>();
  GameObject& upgrade = scene.CreateObject("upgrade", &sounds);
  upgrade.AddComponent<engine::AudioSource>().clip = "upgrade";
  manager.upgrade_sound = upgrade.GetComponent<engine::AudioSource>();
  // Draws run from 1 to 18 inclusive. The object and its clip take the same name from
  // click_sound_name, so that function decides both.
  for (int draw = 1; draw <= 18; ++draw) {
    const std::string name = brisko_namespace::brisko::click_sound_name(draw);
    scene.CreateObject(name, &sounds).AddComponent<engine::AudioSource>().clip = name;
  }
}

// The grid of cards and a card's inside, at 100 % text and at larger sizes: at large text four
// wider and taller cards to a row, their lines further apart and their buy button larger.
struct CardLayout {
  // The text size is read from the scene, so a layout is cheap to make where it is needed and
  // holds nothing but that size. The at() helper picks the first figure at 100 % text and the
  // second at large text.
  explicit CardLayout(const Scene& scene) : size(scene) {}
  float at(float at_100, float large) const { return size.larger(at_100, large); }
  ui::TextSize size;
  int columns() const { return size.scale > 1 ? 4 : 5; }
  // The columns are centred on x = 0. At 100 % text five cards run from -480 to 480 in steps of
  // 240, and with a width of 228 they reach 594 on either side; at large text four run from -450
  // to 450 and reach 595. Change the count, step, width and left edge together.
  float grid_left() const { return at(-480, -450); }
  float grid_top() const { return at(130, 100); }
  float column_step() const { return at(240, 300); }
  // The step is the card height plus a gap of 8, or 12 at large text. Three rows at 100 % take 172
  // + 2 * 180 = 532 of the view's 580 units; at large text they take 236 + 2 * 248 = 732 and have
  // to scroll.
  float row_step() const { return at(180, 248); }
  engine::Vec2 card() const { return {at(228, 290), at(172, 236)}; }
  // Leaves 6 units free on either side of a centred line: 228 - 12 = 216 at 100 % text.
  float line_w() const { return card().x - 12; }
  ui::Box name() const { return {0, at(70, 96), line_w(), 24}; }
  // At 100 % text the picture spans x from -102 to -18, the value icons -16 to 4 and the figures 6
  // to 106, so widening one of them runs into its neighbour.
  ui::Box picture() const { return {at(-60, -78), at(14, 30), 84, 84}; }
  float value_x() const { return at(56, 70); }
  float value_w() const { return at(100, 130); }
  // Measured from the centre of the value text, not of the card, because the icon is the text's
  // child. At 100 % text it lands at 56 - 62 = -6 on the card.
  float value_icon_x() const { return at(-62, -80); }
  float value_y(int line) const { return at(46, 62) - at(24, 32) * static_cast<float>(line); }
  ui::Box quantity() const { return {0, at(-30, -40), line_w(), 20}; }
  ui::Box advantage() const { return {0, at(-50, -67), line_w(), 20}; }
  // The button nearly touches the card's foot: -72 - 13 = -85 against an edge at -86, and at large
  // text -116 against -118. A taller button needs a taller card.
  ui::Box buy() const { return {0, at(-72, -100), at(110, 130), at(26, 32)}; }
  ui::Box padlock() const { return {0, at(24, 40), 48, 48}; }
  ui::Box lock_text() const { return {0, at(-30, -40), line_w(), 28}; }
  // At large text the box spans -2 to -78, still below the padlock, whose lower edge is at 40 - 24
  // = 16.
  float lock_text_h() const { return at(28, 76); }  // two lines at large text
};

// The text starts empty. The icon hangs under the text's object, so it moves and hides with it; an
// empty icon name leaves it out.
engine::Text& value_line(Scene& scene, GameObject& card, const std::string& name, int line, const std::string& icon) {
  const CardLayout at(scene);
  engine::Text& text = ui::text(scene, name, card, {at.value_x(), at.value_y(line), at.value_w(), 22}, "", 18);
  if (!icon.empty()) ui::image(scene, name + "_icon", text.gameObject(), {at.value_icon_x(), 0, 20, 20}, icon);
  return text;
}

// Expects the title and at least one picture to be set already, because it reads upgradeItemName
// and takes the front of upgrade_sprites. The card object's name prefixes the widget names, which
// keeps them distinct from card to card.
void build_card_lines(Scene& scene, GameObject& card, TableUpgrade& upgrade) {
  const CardLayout at(scene);
  const std::string& id = card.name;
  upgrade.item_name_txt = ui::text(scene, id + "_name", card, at.name(), upgrade.upgradeItemName, 18);
  upgrade.itemImage = ui::image(scene, id + "_picture", card, at.picture(), upgrade.upgrade_sprites.front());
  upgrade.coins_text = value_line(scene, card, id + "_coins", 0, "icon_coin");
  upgrade.gems_text = value_line(scene, card, id + "_gems", 1, "icon_gem");
  upgrade.xp_text = value_line(scene, card, id + "_xp", 2, "icon_xp_star");
  upgrade.quantity_text = ui::text(scene, id + "_quantity", card, at.quantity(), "", 15);
  upgrade.advantage_text = ui::text(scene, id + "_advantage", card, at.advantage(), "", 15);
  // The handler keeps a Ref and tests it, so a press does nothing once the card is gone.
  const Ref<Upgrade> card_ref(upgrade);
  upgrade.upgrade_button = ui::button(scene, id + "_buy", card, at.buy(), "BUY", "button_green", [card_ref] {
    if (card_ref) card_ref->ClickUpgrade();
  }, kGreen);
  // The label's own size is the 100 % button's: the text size grows it.
  ui::label_of(*upgrade.upgrade_button)->fontSize = 13;
}

// Drawn last, so it covers the card (and takes presses) while shown.
void build_lock_overlay(Scene& scene, GameObject& card, TableUpgrade& upgrade) {
  const CardLayout at(scene);
  const std::string& id = card.name;
  const engine::Vec2 size = at.card();
  engine::Image& lock = ui::image(scene, id + "_lock", card, {0, 0, size.x, size.y}, "card_shade_panel", kLockColor, true);
  ui::image(scene, id + "_padlock", lock.gameObject(), at.padlock(), "icon_padlock");
  // The shade stands for the whole overlay: the padlock and the text are its children, so
  // switching this one object shows or hides the three together.
  upgrade.lock_image = lock;
  upgrade.lock_text = ui::text(scene, id + "_lock_text", lock.gameObject(), at.lock_text(), "", 18);
  upgrade.lock_text->color = kWhiteText;
  // Replaces the height of 28 that lock_text() gave, which matters at large text, where it becomes
  // 76.
  upgrade.lock_text->size.y = at.lock_text_h();
  lock.gameObject().SetActive(false);
}

// The card prefab: background, name, picture, price and XP lines, quantity and advantage
// lines, buy button and the lock overlay on top. The object is named after the card class.
Upgrade& build_card(Scene& scene, GameObject& panel, const CardSlot& slot, engine::Vec2 at,
                    const Ref<UpgradeManager>& manager) {
  // The parameter at is the card's centre inside its panel, as build_panel works it out from the
  // grid.
  const engine::Vec2 size = CardLayout(scene).card();
  engine::Image& background = ui::image(scene, slot.class_name, panel, {at.x, at.y, size.x, size.y}, "card_background",
                                        kCardColor);
  GameObject& card = background.gameObject();
  // From here the order is fixed: the title and the pictures must be in place before
  // build_card_lines reads them, and the overlay must follow the lines to lie over them.
  TableUpgrade& upgrade = slot.attach(card);
  upgrade.upgrade_manager = manager;
  upgrade.upgradeItemName = slot.title;
  upgrade.max_level = slot.max_level;
  // The bound is inclusive, so there is one picture more than there are steps: two steps give
  // names ending in _0, _1 and _2. Even a table without steps yields the first picture that
  // build_card_lines needs.
  for (int i = 0; i <= upgrade.table().step_count(); ++i)
    upgrade.upgrade_sprites.push_back("card_" + std::string(slot.picture) + "_" + std::to_string(i));
  build_card_lines(scene, card, upgrade);
  build_lock_overlay(scene, card, upgrade);
  return upgrade;
}

// Fills the grid row by row from the top left. Slot 7 with five columns falls in column 2, row 1,
// at x = -480 + 2 * 240 = 0 and y = 130 - 180 = -50. With four columns it is column 3, row 1, at
// 450 and -148. An empty span builds nothing.
void build_panel(Scene& scene, GameObject& panel, std::span<const CardSlot> slots, const Ref<UpgradeManager>& manager) {
  const CardLayout at(scene);
  const int columns = at.columns();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const auto column = static_cast<float>(static_cast<int>(i) % columns);
    // The division is done on integers before the cast, so the row stays a whole number.
    const auto row = static_cast<float>(static_cast<int>(i) / columns);
    build_card(scene, panel, slots[i], {at.grid_left() + column * at.column_step(), at.grid_top() - row * at.row_step()},
               manager);
  }
}

// The two panels of cards in one view that scrolls them when the shown one is longer than it.
GameObject& build_card_view(Scene& scene, GameObject& canvas) {
  // Height is 225 + 355 = 580 and the centre (225 - 355) / 2 = -65.
  engine::Image& view = ui::image(scene, "cards_view", canvas, {0, (kViewTop + kViewBottom) / 2, 1280, kViewTop - kViewBottom},
                                  "", kWhiteText, true);
  // Clips cards scrolled past the view's edge, which would otherwise be drawn over the tabs.
  view.gameObject().AddComponent<engine::RectMask>();
  auto& scroll = view.gameObject().AddComponent<engine::ScrollView>();
  // Stacking is off because build_panel has already placed the cards on their grid.
  scroll.stackEntries = false;
  scroll.followEnd = false;
  scroll.padding = kViewPadding;
  // Both tab panels share this one group as scroll content.
  GameObject& panels = ui::group(scene, "cards", view.gameObject());
  scroll.content = panels;
  return panels;
}

// Turns an action on the UI manager into a handler without arguments. The Ref is copied into the
// handler and tested when it runs, so a late press on a vanished manager is ignored.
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
  const TopBarPlaces places(scene);
  ui::bar(ui::image(scene, "header", canvas, {0, kHeaderY, 1280, 80}, "header_panel", kHeaderColor).gameObject());
  ui::button(scene, "cross_button", canvas, {-598, kHeaderY, 60, 52}, "X", "button_red",
             on_ui(ui_ref, [](UpgradeUIManager& m) { m.CrossBtnFUnction(); }), kRed);

  const float w = places.balance_w();
  // The button's own label is empty because fill_balance puts the icon and the figure on it; the
  // text it returns is the one the UI manager updates. The gems button works the same way.
  engine::Button& coins = ui::button(scene, "coins_btn", canvas, {places.coins_x(), kHeaderY, w, 50}, "", "header_coin_btn",
                                     on_ui(ui_ref, [](UpgradeUIManager& m) { m.CoinShop(); }), kGold);
  ui_manager.coins_txt = fill_balance(scene, coins.gameObject(), w, "coins_btn", "coin", "coins_txt");
  engine::Button& gems = ui::button(scene, "gems_btn", canvas, {places.gems_x(), kHeaderY, w, 50}, "", "header_gem_btn",
                                    on_ui(ui_ref, [](UpgradeUIManager& m) { m.GemsShop(); }), kGold);
  ui_manager.gems_txt = fill_balance(scene, gems.gameObject(), w, "gems_btn", "gem", "gems_txt");
  // One call gives two texts: the progress figure goes to xp_text and the level to main_xp_text.
  const BarXp xp = build_bar_xp(scene, canvas, kHeaderY, "xp_text", "main_xp_text");
  ui_manager.xp_text = xp.figure;
  ui_manager.main_xp_text = xp.level;

  const NextRewardParts next = build_next_reward_preview(scene, canvas, 420, kHeaderY);
  ui_manager.next_coin_reward_txt = next.coins;
  ui_manager.next_gem_reward_txt = next.gems;
}

void build_tabs_and_play(Scene& scene, GameObject& canvas, UpgradeUIManager& ui_manager) {
  const Ref<UpgradeUIManager> ui_ref(ui_manager);
  ui_manager.light_sp = kLightTab;
  ui_manager.dark_sp = kDarkTab;
  // Wider tabs for their labels at large text; the screen's title between them and PLAY.
  const ui::TextSize size(scene);
  // At 100 % text this tab ends at x = -440 and the next begins at -430; at large text they end
  // and begin at -425 and -420. The centres therefore have to move with the widths.
  engine::Button& kitchen = ui::button(scene, "kitchen_button", canvas, {size(-530, -525), kTabsY, size(180, 200), 48},
                                       "KITCHEN", kLightTab, on_ui(ui_ref, [](UpgradeUIManager& m) { m.Kitchen_Btn(); }));
  engine::Button& ingredients =
      ui::button(scene, "ing_button", canvas, {size(-335, -300), kTabsY, size(190, 240), 48}, "INGREDIENTS", kDarkTab,
                 on_ui(ui_ref, [](UpgradeUIManager& m) { m.Ingrediants_Btn(); }));
  // The fields take the buttons' Image components, the part that the light and dark picture names
  // apply to.
  ui_manager.kitchen_button = kitchen.GetComponent<engine::Image>();
  ui_manager.ing_button = ingredients.GetComponent<engine::Image>();
  ui::button(scene, "play_button", canvas, {size(530, 540), kTabsY, size(200, 180), 52}, "PLAY", "button_green",
             on_ui(ui_ref, [](UpgradeUIManager& m) { m.PLAYGAME(); }), kGreen);
}

// The game:: qualifier on the call inside is needed. Unqualified, the name would find this
// file-local function first, with its different parameters, and the shared builder would stay
// hidden.
void build_claim_panel(Scene& scene, GameObject& canvas, UpgradeUIManager& ui_manager) {
  const ClaimPanelParts parts =
      game::build_claim_panel(scene, canvas, on_ui(Ref<UpgradeUIManager>(ui_manager), [](UpgradeUIManager& m) { m.ClaimClick(); }));
  ui_manager.coinRewardTxt = parts.coins;
  ui_manager.gemRewardTxt = parts.gems;
  ui_manager.claimPannel = parts.panel;
  // Runs ClaimOpening when the panel is opened through its Panel component; the claim button
  // itself runs ClaimClick.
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

  // Both managers are components of one object, and the link between them is set before a card is
  // built.
  GameObject& managers = scene.CreateObject("UpgradeManager");
  auto& upgrade_manager = managers.AddComponent<UpgradeManager>();
  auto& ui_manager = managers.AddComponent<UpgradeUIManager>();
  upgrade_manager.upgrade_ui_manager = ui_manager;
  const Ref<UpgradeManager> manager_ref(upgrade_manager);

  build_header(scene, canvas, ui_manager);
  const ui::TextSize size(scene);
  // Centred at 100 % text. At large text it moves right to span -100 to 380, between the tabs
  // ending at -180 and PLAY starting at 450.
  ui::text(scene, "screen_title", canvas, {size(0, 140), kTabsY, size(420, 480), 44}, world.upgrade_title, 26).color =
      kWhiteText;
  build_tabs_and_play(scene, canvas, ui_manager);

  GameObject& card_panels = build_card_view(scene, canvas);
  GameObject& kitchen_panel = ui::group(scene, "kitchen_panel", card_panels);
  build_panel(scene, kitchen_panel, cards.kitchen, manager_ref);
  GameObject& ingredients_panel = ui::group(scene, "ingrediatns_panel", card_panels);
  build_panel(scene, ingredients_panel, cards.ingredients, manager_ref);
  ui_manager.kitchen_panel = kitchen_panel;
  ui_manager.ingrediatns_panel = ingredients_panel;
  // Offers the two tabs as named actions that call the same methods as the tab buttons.
  engine::Panel& tabs = ui::panel(kitchen_panel, "upgrade_tabs", [] {},
                                  {{"kitchen", on_ui(Ref<UpgradeUIManager>(ui_manager), [](UpgradeUIManager& m) { m.Kitchen_Btn(); })},
                                   {"ingredients", on_ui(Ref<UpgradeUIManager>(ui_manager), [](UpgradeUIManager& m) { m.Ingrediants_Btn(); })}});
  tabs.kind = engine::Panel::Kind::Screen;

  // The reward waits from the start: the shop, opened later, is drawn over it.
  build_claim_panel(scene, canvas, ui_manager);
  // On the upgrade screen bought coins and gems show in its header, and the close shrinks
  // with the screen's own animation.
  const Ref<UpgradeUIManager> ui_ref(ui_manager);
  // The hooks let the shared shop act on this screen. They have to be complete before
  // build_shop_panel, which takes them by move.
  ShopHooks hooks;
  // The result tells the shop whether the coins were credited: false when the UI manager is gone,
  // true after they were added.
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
    // The true argument includes inactive objects, so cards on the hidden tab are refreshed as
    // well. The scene is captured by reference and must outlive the hook.
    for (Upgrade* card : scene.FindObjectsOfType<Upgrade>(true)) card->UpdateStatus();
    if (ui_ref) ui_ref->UpdateUI_Elements();
  };
  hooks.table = world.table;
  Shop& shop = build_shop_panel(scene, canvas, std::move(hooks));
  // Filled in after the header's coin and gem buttons were made; their handlers look at the
  // manager only when pressed, so that order is fine.
  ui_manager.coins_shop_panel = shop.gameObject();
  ui_manager.coins_bundles_obj = shop.coins_panel;
  ui_manager.gems_bundles_obj = shop.gems_panel;

  add_back_key_popups(scene);
  build_settings_dialog(scene, ui::group(scene, "settings_slot", canvas, kSettingsX, kHeaderY), {&ui_manager});
}

}  // namespace

// Adds its objects without clearing the scene, so a second call on the same scene would build a
// second screen.
void build_upgrade_scene(Scene& scene, const WorldFacts& world, const WorldCardSlots& cards) {
  build_upgrade_screen(scene, world, cards);
}

}  // namespace game
