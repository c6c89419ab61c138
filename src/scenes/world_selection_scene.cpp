#include "scenes/world_selection_scene.h"

#include <array>
#include <string>

#include "platform/audio_listener.h"
#include "platform/box_area.h"
#include "platform/button.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/sprite_renderer.h"
#include "presentation/brisko.h"
#include "progression/t1_level_manager.h"
#include "progression/world_selection.h"
#include "scenes/back_key_popups.h"
#include "scenes/map_rewards_prefab.h"
#include "scenes/process_wide_objects.h"
#include "scenes/reward_prefabs.h"
#include "scenes/top_bar_prefab.h"
#include "scenes/ui_prefabs.h"

namespace game {
namespace {

using engine::GameObject;

// ---------------------------------------------------------------------------------------
// Layout: the pictures in world units (camera half-height 5), the rest in canvas pixels.

constexpr float kPixelsPerUnit = 72;
constexpr engine::Vec2 kPictureSize{3.6f, 3.6f};
constexpr engine::Vec2 kCardSize{4.6f, 5.6f};
constexpr float kPictureY = 0.3f, kCardY = -0.1f;
constexpr float kNameY = -150, kTaglineY = -185;
constexpr ui::Box kDialog{0, 0, 620, 400};

const engine::Color kBackdrop{0.27f, 0.18f, 0.13f, 1};
const engine::Color kCardColor{0.98f, 0.93f, 0.82f, 1};
const engine::Color kPanelColor{0.98f, 0.93f, 0.82f, 1};
const engine::Color kWhite{1, 1, 1, 1};

struct Restaurant {
  int number;
  const char* name;
  const char* tagline;
  float x;  // world units
  const char* closed_picture;
  const char* open_picture;
};

const std::array<Restaurant, 3> kRestaurants{{
    {1, "KEBAB & BBQ", "Kebabs, tikka, BBQ and coffee", -5.2f, "restaurant_kebab", "restaurant_kebab"},
    {2, "PIZZERIA", "Pizza, donuts, soup and ice cream", 0, "restaurant_pizzeria_locked", "restaurant_pizzeria"},
    {3, "BREAKFAST", "Eggs, pancakes, pies and shakes", 5.2f, "restaurant_breakfast_locked", "restaurant_breakfast"},
}};

template <class Fn>
std::function<void()> on(WorldSelection& selection, Fn fn) {
  const engine::Ref<WorldSelection> ref(selection);
  return [ref, fn] {
    if (ref) fn(*ref);
  };
}

// A picture: a sprite, a touch area and a button that chooses the restaurant.
GameObject& build_picture(engine::Scene& scene, GameObject& canvas, WorldSelection& selection, const Restaurant& r) {
  GameObject& card = scene.CreateObject("card_" + std::to_string(r.number));
  card.transform().setLocalPosition({r.x, kCardY, 0});
  auto& card_sprite = card.AddComponent<engine::SpriteRenderer>();
  card_sprite.sprite = "card_background";
  card_sprite.size = kCardSize;
  card_sprite.color = kCardColor;

  GameObject& picture = scene.CreateObject("table_" + std::to_string(r.number));
  picture.transform().setLocalPosition({r.x, kPictureY, 0});
  auto& sprite = picture.AddComponent<engine::SpriteRenderer>();
  sprite.sprite = r.closed_picture;
  sprite.size = kPictureSize;
  sprite.sortingOrder = 1;
  picture.AddComponent<engine::BoxArea>().size = kCardSize;
  const int n = r.number;
  picture.AddComponent<engine::Button>().AddListener(on(selection, [n](WorldSelection& s) {
    brisko_namespace::brisko::click();
    s.WorldSelect(n);
  }));

  const float x = r.x * kPixelsPerUnit;
  ui::text(scene, "name_" + std::to_string(n), canvas, {x, kNameY, 320, 44}, r.name, 32);
  ui::text(scene, "tagline_" + std::to_string(n), canvas, {x, kTaglineY, 320, 30}, r.tagline, 16);
  return picture;
}

GameObject& close_button(engine::Scene& scene, GameObject& dialog, std::function<void()> action) {
  return ui::click_button(scene, dialog.name + "_close", dialog, {kDialog.w / 2 - 30, kDialog.h / 2 - 30, 56, 56}, "X",
                          "button_red", std::move(action))
      .gameObject();
}

struct UnlockDialog {
  const char* name;
  const char* world_name;
  const char* notice_name;
  const char* unlock_name;
  void (WorldSelection::*unlock)();
  void (WorldSelection::*close)();
};

// The dialog of one closed world: price, the unlock-now button and the XP-level notice.
GameObject& build_unlock_dialog(engine::Scene& scene, GameObject& canvas, WorldSelection& selection,
                                const UnlockDialog& d, engine::Ref<GameObject>& now, engine::Ref<GameObject>& notice) {
  GameObject& dialog = ui::dialog(scene, d.name, canvas, kDialog, "dialog_panel", kPanelColor);
  ui::text(scene, std::string(d.name) + "_title", dialog, {0, 140, 520, 56}, d.world_name, 40);
  ui::text(scene, std::string(d.name) + "_price", dialog, {0, 70, 560, 40}, "Open this restaurant for", 24);
  ui::text(scene, std::string(d.name) + "_coins", dialog, {-80, 20, 140, 44}, "2500", 32);
  ui::image(scene, std::string(d.name) + "_coin_icon", dialog, {-175, 20, 40, 40}, "icon_coin");
  ui::text(scene, std::string(d.name) + "_gems", dialog, {130, 20, 100, 44}, "10", 32);
  ui::image(scene, std::string(d.name) + "_gem_icon", dialog, {60, 20, 40, 40}, "icon_gem");
  const auto unlock = d.unlock;
  now = ui::click_button(scene, d.unlock_name, dialog, {0, -100, 300, 70}, "UNLOCK NOW", "button_green",
                         on(selection, [unlock](WorldSelection& s) { (s.*unlock)(); }))
            .gameObject();
  notice = ui::text(scene, d.notice_name, dialog, {0, -100, 560, 60}, "Opens at XP level 4", 28).gameObject();
  const auto close = d.close;
  close_button(scene, dialog, on(selection, [close](WorldSelection& s) {
    (s.*close)();
    s.EnableAllButtons();
  }));
  return dialog;
}

void build_dialogs(engine::Scene& scene, GameObject& canvas, WorldSelection& selection) {
  // The crossed pairing: T3DialogueBox sells world 2, T2DialogueBox world 3.
  selection.T3DialogueBox = build_unlock_dialog(
      scene, canvas, selection,
      {"T3DialogueBox", "PIZZERIA", "t3_unlock_at_xp4", "t3_unlock_now", &WorldSelection::UNLOCK_TABLE3,
       &WorldSelection::CloseDialogueT3},
      selection.t3_unlock_now, selection.t3_unlock_at_xp4);
  selection.T3DialogueBox->GetComponent<engine::Panel>()->open = on(selection, [](WorldSelection& s) { s.WorldSelect(2); });
  selection.T2DialogueBox = build_unlock_dialog(
      scene, canvas, selection,
      {"T2DialogueBox", "BREAKFAST", "t2_unlock_at_xp4", "t2_unlock_now", &WorldSelection::UNLOCK_TABLE2,
       &WorldSelection::CloseDialogueT2},
      selection.t2_unlock_now, selection.t2_unlock_at_xp4);
  selection.T2DialogueBox->GetComponent<engine::Panel>()->open = on(selection, [](WorldSelection& s) { s.WorldSelect(3); });

  GameObject& renovation = ui::dialog(scene, "under_renovation_dialogue", canvas, kDialog, "dialog_panel", kPanelColor);
  ui::text(scene, "renovation_title", renovation, {0, 120, 480, 56}, "UNDER RENOVATION", 40);
  ui::text(scene, "renovation_text", renovation, {0, 30, 560, 80},
           "This kitchen is being rebuilt. It opens in a coming update!", 24);
  ui::click_button(scene, "renovation_ok", renovation, {0, -110, 200, 64}, "OK", "button_green",
                   on(selection, [](WorldSelection& s) {
                     s.CloseUnderRenovation();
                     s.EnableAllButtons();
                   }));
  close_button(scene, renovation, on(selection, [](WorldSelection& s) {
    s.CloseUnderRenovation();
    s.EnableAllButtons();
  }));
  selection.under_renovation_dialogue = renovation;
}

// The XP-level reward, opened by the top bar when one is waiting. Its claim and its close
// make the pictures touchable again.
void build_claim_panel(engine::Scene& scene, GameObject& canvas, T1LevelManager& top_bar, WorldSelection& selection) {
  const engine::Ref<T1LevelManager> bar(top_bar);
  const engine::Ref<WorldSelection> sel(selection);
  const ClaimPanelParts parts = game::build_claim_panel(scene, canvas, [bar, sel] {
    if (bar) bar->ClaimClick();
    if (sel) sel->EnableAllButtons();
  });
  const engine::Ref<GameObject> panel_ref(parts.panel);
  ui::click_button(scene, "claim_close", *parts.panel, {230, 130, 56, 56}, "X", "button_red", [panel_ref, sel] {
    if (panel_ref) panel_ref->SetActive(false);  // the reward stays waiting
    if (sel) sel->EnableAllButtons();
  });
  top_bar.coinRewardTxt = parts.coins;
  top_bar.gemRewardTxt = parts.gems;
  top_bar.claimPannel = parts.panel;
  parts.panel->GetComponent<engine::Panel>()->open = [bar] {
    if (bar) bar->ClaimOpening();
  };
}

}  // namespace

void build_world_selection_scene(engine::Scene& scene) {
  GameObject& camera = scene.CreateObject("Main Camera");
  camera.transform().setLocalPosition({0, 0, -10});
  camera.AddComponent<engine::Camera>().background = kBackdrop;
  camera.AddComponent<engine::AudioListener>();
  add_process_wide_objects(scene);
  ui::click_sounds(scene);

  GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  ui::text(scene, "screen_title", canvas, {0, 235, 800, 56}, "CHOOSE YOUR RESTAURANT", 40).color = kWhite;

  auto& selection = scene.CreateObject("WorldSelection").AddComponent<WorldSelection>();
  selection.table_1 = build_picture(scene, canvas, selection, kRestaurants[0]);
  selection.table_2 = build_picture(scene, canvas, selection, kRestaurants[1]);
  selection.table_3 = build_picture(scene, canvas, selection, kRestaurants[2]);
  selection.table_2_sp = kRestaurants[1].open_picture;
  selection.table_3_sp = kRestaurants[2].open_picture;

  auto& top_bar = scene.CreateObject("T1LevelManager").AddComponent<T1LevelManager>();
  build_top_bar(scene, canvas, top_bar, {.upgrades_button = false});
  build_next_reward_preview(scene, canvas, top_bar);
  build_map_rewards(scene, canvas, {.video = RewardButtonKind::MapCoins, .spin_wheel = true, .top_bar = &top_bar});
  // The reward waits from the start: what the player opens later is drawn over it.
  build_claim_panel(scene, canvas, top_bar, selection);
  build_dialogs(scene, canvas, selection);
  add_back_key_popups(scene);
}

}  // namespace game
