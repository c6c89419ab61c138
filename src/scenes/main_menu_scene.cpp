/*
 * Builds the main menu: title, restaurant names, a table-driven set of buttons, one picture per
 * restaurant, the dessert shortcut and the settings dialog. Button presses go to a MainMenu
 * component through member pointers stored in the table, so a new button of that kind needs only a
 * row. The names and pictures come from the list of worlds and follow its length. Horizontal
 * places and widths have a second value for large text.
 */
#include "scenes/main_menu_scene.h"

#include <array>
#include <string>

#include "platform/audio_listener.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/runtime.h"
#include "progression/main_menu.h"
#include "scenes/back_key_popups.h"
#include "scenes/dessert_table_scene.h"
#include "scenes/process_wide_objects.h"
#include "scenes/settings_dialog_prefab.h"
#include "scenes/ui_prefabs.h"
#include "worlds/world_facts.h"

namespace game {
namespace {

const engine::Color kBackdrop{0.3f, 0.19f, 0.13f, 1};
const engine::Color kTitleColor{1, 0.92f, 0.7f, 1};
const engine::Color kWhite{1, 1, 1, 1};

// One row per button. Only x and width change with the text size; y and height are the same at
// both.
struct MenuButton {
  const char* name;
  const char* label;
  ui::Box box;          // at 100 % text
  float x_150, w_150;   // where it lies and how wide it is at 150 % text, for its label
  const char* sprite;
  engine::Color color;
  // Bound to the scene's MainMenu only when the button is pressed, which lets the table be a
  // constant.
  void (MainMenu::*action)();
  bool own_click;  // the operation plays the click itself
};

// The middle row must not overlap at either text size. At 150 % SHOP ends at -240, MORE GAMES runs
// from -205 to 205 and PRIVACY starts at 230.
const std::array<MenuButton, 5> kButtons{{
    {"play_button", "PLAY", {0, 20, 320, 100}, 0, 320, "button_green", kWhite, &MainMenu::PLAY, true},
    {"shop_button", "SHOP", {-330, -130, 240, 70}, -360, 240, "button_gold", kWhite, &MainMenu::ShopOpen, false},
    {"more_games_button", "MORE GAMES", {0, -130, 300, 70}, 0, 410, "button_blue", kWhite, &MainMenu::MoreGames, false},
    {"privacy_button", "PRIVACY", {330, -130, 240, 70}, 360, 260, "button_blue", kWhite, &MainMenu::PRIVACYPOLICY, false},
    // Bottom left: the banner takes the bottom-right corner.
    {"ads_button", "AD", {-560, -300, 120, 60}, -560, 120, "button_gold", kWhite, &MainMenu::AdsButton, false},
}};

// "Kebab & BBQ  -  Pizzeria  -  Breakfast"
std::string restaurant_line() {
  std::string line;
  // The separator goes in front of each name except the first, so the line neither starts nor ends
  // with one. With no worlds the result is empty.
  for (const WorldFacts* world : all_worlds()) line += (line.empty() ? "" : "  -  ") + std::string(world->card.menu_name);
  return line;
}

}  // namespace

void build_main_menu_scene(engine::Scene& scene) {
  engine::GameObject& camera = scene.CreateObject("Main Camera");
  camera.transform().setLocalPosition({0, 0, -10});
  camera.AddComponent<engine::Camera>().background = kBackdrop;
  camera.AddComponent<engine::AudioListener>();
  add_process_wide_objects(scene);
  ui::click_sounds(scene);

  engine::GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  ui::image(scene, "background", canvas, {0, 0, 1280, 720}, "menu_background");
  ui::text(scene, "title", canvas, {0, 250, 900, 90}, "THREE TABLES", 72).color = kTitleColor;
  const ui::TextSize size(scene);
  ui::text(scene, "subtitle", canvas, {0, size(175, 150), 900, 40}, restaurant_line(), 26).color = kTitleColor;

  auto& menu = scene.CreateObject("MainMenu").AddComponent<MainMenu>();
  const engine::Ref<MainMenu> menu_ref(menu);
  for (const MenuButton& b : kButtons) {
    const auto action = b.action;
    // Holds a Ref, so a press after the MainMenu has gone does nothing.
    auto press = [menu_ref, action] {
      if (menu_ref) ((*menu_ref).*action)();
    };
    const ui::Box box{size(b.box.x, b.x_150), b.box.y, size(b.box.w, b.w_150), b.box.h};
    // PLAY makes its own click sound; giving it a click_button as well would sound it twice.
    if (b.own_click) ui::button(scene, b.name, canvas, box, b.label, b.sprite, press, b.color);
    else ui::click_button(scene, b.name, canvas, box, b.label, b.sprite, press, b.color);
  }
  // One picture a restaurant, in a row centred under the buttons.
  const auto& worlds = all_worlds();
  // Centres the row for any number of worlds: three give x = -220, 0 and 220, two give -110 and
  // 110. The unsigned size() - 1 would wrap for an empty list, but then the loop body never runs.
  for (std::size_t i = 0; i < worlds.size(); ++i)
    ui::image(scene, "menu_picture_" + std::to_string(i + 1), canvas,
              {220 * (static_cast<float>(i) - static_cast<float>(worlds.size() - 1) / 2), -265, 120, 120},
              worlds[i]->card.open_picture);
  // Top left, across from the settings: the dessert table, a break from the kitchens.
  ui::click_button(scene, "dessert_button", canvas, {size(-540, -525), 300, size(170, 220), 60}, "DESSERT", "button_gold", [] {
    // Without a current runtime the press does nothing.
    if (auto* runtime = engine::Runtime::current()) runtime->LoadScene(kDessertTableScene);
  }, kWhite);
  // The settings dialog's opener takes this corner.
  build_settings_dialog(scene, ui::group(scene, "settings_slot", canvas, 580, 300));
  add_back_key_popups(scene);
}

}  // namespace game
