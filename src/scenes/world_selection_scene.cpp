/*
 * Builds the screen on which the player picks a restaurant: a row of cards, one per world in the
 * facts, with an unlock dialog for each world that is for sale and one shared renovation notice.
 * Touches and dialog buttons call into a single `WorldSelection`, whose `cards` hold the objects
 * made here. A `T1LevelManager` runs the top bar and the XP reward. The build order matters: cards
 * come before the dialogs that fill in their fields, and the claim panel comes before the dialogs
 * drawn over it.
 */
#include "scenes/world_selection_scene.h"

#include <algorithm>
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
#include "worlds/world_facts.h"

namespace game {
namespace {

using engine::GameObject;
using ui::on;

// ---------------------------------------------------------------------------------------
// Layout: the pictures in world units (camera half-height 5), the rest in canvas pixels.

constexpr float kPixelsPerUnit = 72;
constexpr engine::Vec2 kPictureSize{3.6f, 3.6f};
constexpr engine::Vec2 kCardSize{4.6f, 5.6f};
constexpr float kPictureY = 0.3f, kCardY = -0.1f;
// Large text: the card reaches further down for a larger name and a tagline of two lines.
constexpr float kCardLonger150 = 0.5f;
// Canvas pixels. The normal card ends at -2.9 units, or about -209 pixels, and a tagline 30 high
// around -185 ends at -200. With large text a tagline 40 high around -198 ends at -218, which fits
// only because the longer card reaches -3.4 units, about -245 pixels.
constexpr float kNameY = -150, kTaglineY = -185, kNameY150 = -138, kTaglineY150 = -198;

// Shared by the unlock dialogs and the renovation notice, and read again by `close_button`, so the
// X follows the corner when the text size changes the box.
ui::Box dialog_box(const engine::Scene& scene) {
  const ui::TextSize size(scene);
  return {0, 0, size(620, 760), size(400, 440)};
}

const engine::Color kBackdrop{0.27f, 0.18f, 0.13f, 1};
const engine::Color kCardColor{0.98f, 0.93f, 0.82f, 1};
const engine::Color kPanelColor{0.98f, 0.93f, 0.82f, 1};
const engine::Color kWhite{1, 1, 1, 1};

// The cards stand side by side, centred, at most this far apart; more worlds than fit at that
// step share the screen's width, their cards shrunk to match.
constexpr float kCardStep = 5.2f;
// A half-height of 5 makes the view 10 units high, so about 17.78 wide at 16:9.
constexpr float kScreenWorldWidth = 10.0f * 16 / 9;
constexpr float kTextWidth = 320;

struct CardPlace {
  float x;      // world units
  float scale;  // of the card's width, its picture and its texts' width
};

// Centres the row on x = 0. Three worlds would need a step of at most 5.93, so they keep 5.2 and
// stand at -5.2, 0 and 5.2 with scale 1. Four get a step of 4.44, stand at about -6.67, -2.22,
// 2.22 and 6.67, and shrink to a scale of about 0.85.
CardPlace card_place(int index, int count) {
  const float step = std::min(kCardStep, kScreenWorldWidth / static_cast<float>(count));
  const float x = (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * step;
  return {x, step / kCardStep};
}

// A picture: a sprite, a touch area and a button that chooses the restaurant.
GameObject& build_picture(engine::Scene& scene, GameObject& canvas, WorldSelection& selection, const WorldFacts& world,
                          CardPlace place) {
  // Tables count from 0, but object names and the `WorldSelection` calls count from 1.
  const int n = world.table + 1;
  const ui::TextSize size(scene);
  const float longer = size(0, kCardLonger150);
  GameObject& card = scene.CreateObject("card_" + std::to_string(n));
  // Moving the centre down by half the added length keeps the top edge at 2.7 units, so the card
  // grows only downwards.
  card.transform().setLocalPosition({place.x, kCardY - longer / 2, 0});
  auto& card_sprite = card.AddComponent<engine::SpriteRenderer>();
  card_sprite.sprite = "card_background";
  card_sprite.size = {kCardSize.x * place.scale, kCardSize.y + longer};  // the name and tagline stay on it
  card_sprite.color = kCardColor;

  // The shop finds pictures by the names "table_1" and "table_2" to switch their buttons off, so a
  // rename here must be made there too.
  GameObject& picture = scene.CreateObject("table_" + std::to_string(n));
  picture.transform().setLocalPosition({place.x, kPictureY, 0});
  auto& sprite = picture.AddComponent<engine::SpriteRenderer>();
  sprite.sprite = world.card.closed_picture;
  sprite.size = {kPictureSize.x * place.scale, kPictureSize.y * place.scale};
  sprite.sortingOrder = 1;
  // Takes the card's size rather than the picture's, so touches beside the picture count as well.
  picture.AddComponent<engine::BoxArea>().size = card_sprite.size;
  picture.AddComponent<engine::Button>().AddListener(on(selection, [n](WorldSelection& s) {
    brisko_namespace::brisko::click();
    s.WorldSelect(n);
  }));

  const float x = place.x * kPixelsPerUnit;
  // Shrinks with the card: at scale 1 the text is 320 pixels wide on a card of about 331.
  const float width = kTextWidth * place.scale;
  ui::text(scene, "name_" + std::to_string(n), canvas, {x, size(kNameY, kNameY150), width, 44}, world.card.name, 32);
  ui::text(scene, "tagline_" + std::to_string(n), canvas, {x, size(kTaglineY, kTaglineY150), width, size.larger(30, 40)},
           world.card.tagline, 16);
  return picture;
}

GameObject& close_button(engine::Scene& scene, GameObject& dialog, std::function<void()> action) {
  const ui::Box box = dialog_box(scene);
  return ui::click_button(scene, dialog.name + "_close", dialog, {box.w / 2 - 30, box.h / 2 - 30, 56, 56}, "X",
                          "button_red", std::move(action))
      .gameObject();
}

// The dialog of one world that is bought: price, the unlock-now button and the XP-level notice.
void build_unlock_dialog(engine::Scene& scene, GameObject& canvas, WorldSelection& selection, const WorldFacts& world,
                         WorldSelection::Card& card) {
  const WorldPrice& price = world.price;
  // Also the prefix of the names of the dialog's parts, so worlds need different dialog names to
  // keep those apart.
  const std::string name = price.dialog;
  const int n = world.table + 1;
  GameObject& dialog = ui::dialog(scene, name, canvas, dialog_box(scene), "dialog_panel", kPanelColor);
  ui::text(scene, name + "_title", dialog, {0, 140, 520, 56}, world.card.name, 40);
  ui::text(scene, name + "_price", dialog, {0, 70, 560, 40}, "Open this restaurant for", 24);
  ui::text(scene, name + "_coins", dialog, {-80, 20, 140, 44}, std::to_string(price.coins), 32);
  ui::image(scene, name + "_coin_icon", dialog, {-175, 20, 40, 40}, "icon_coin");
  ui::text(scene, name + "_gems", dialog, {130, 20, 100, 44}, std::to_string(price.gems), 32);
  ui::image(scene, name + "_gem_icon", dialog, {60, 20, 40, 40}, "icon_gem");
  card.unlock_now = ui::click_button(scene, price.unlock_now, dialog, {0, -100, 300, 70}, "UNLOCK NOW", "button_green",
                                     on(selection, [n](WorldSelection& s) { s.Unlock(n); }))
                        .gameObject();
  // Centred on the same spot as the unlock button, so the two would overlap if both were visible.
  // The card keeps a handle to each so that they can be switched separately.
  card.xp_notice = ui::text(scene, price.xp_notice, dialog, {0, -100, 560, 60},
                            "Opens at XP level " + std::to_string(price.min_xp_level), 28)
                       .gameObject();
  // Closing has two steps: the dialog goes away, then the pictures become touchable again. Without
  // the second the player could not choose another restaurant.
  close_button(scene, dialog, on(selection, [n](WorldSelection& s) {
    s.CloseDialogue(n);
    s.EnableAllButtons();
  }));
  card.dialog = dialog;
}

void build_cards(engine::Scene& scene, GameObject& canvas, WorldSelection& selection) {
  const int count = world_count();
  for (const WorldFacts* world : all_worlds()) {
    WorldSelection::Card card;
    card.picture = build_picture(scene, canvas, selection, *world, card_place(world->table, count));
    card.open_sprite = world->card.open_picture;
    // Cards are appended in the order of `all_worlds()`, while `build_dialogs` finds them by table
    // number. The facts must therefore be listed in table order, starting at 0.
    selection.cards.push_back(std::move(card));
  }
}

// The unlock dialog of every world that is bought, then the renovation notice.
void build_dialogs(engine::Scene& scene, GameObject& canvas, WorldSelection& selection) {
  for (const WorldFacts* world : all_worlds()) {
    // A world that is not for sale gets no dialog, so its card's `dialog`, `unlock_now` and
    // `xp_notice` stay as they were created.
    if (!world->is_for_sale()) continue;
    // This reference stays valid because nothing is added to `cards` while the dialogs are built.
    WorldSelection::Card& card = selection.cards[static_cast<std::size_t>(world->table)];
    build_unlock_dialog(scene, canvas, selection, *world, card);
    const int n = world->table + 1;
    // Opening the dialog through its panel takes the same path as touching the picture, apart from
    // the click sound.
    card.dialog->GetComponent<engine::Panel>()->open = on(selection, [n](WorldSelection& s) { s.WorldSelect(n); });
  }

  const ui::TextSize size(scene);
  GameObject& renovation =
      ui::dialog(scene, "under_renovation_dialogue", canvas, dialog_box(scene), "dialog_panel", kPanelColor);
  ui::text(scene, "renovation_title", renovation, {0, size(120, 135), size(480, 660), 56}, "UNDER RENOVATION", 40);
  ui::text(scene, "renovation_text", renovation, {0, 30, size(560, 700), 80},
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
  // The callbacks below outlive this call, so they hold checked references and skip whichever
  // object is gone.
  const engine::Ref<T1LevelManager> bar(top_bar);
  const engine::Ref<WorldSelection> sel(selection);
  // The `game::` is needed: inside this unnamed namespace the plain name finds only the function
  // being defined, which takes other parameters. The callback claims first and then frees the
  // pictures.
  const ClaimPanelParts parts = game::build_claim_panel(scene, canvas, [bar, sel] {
    if (bar) bar->ClaimClick();
    if (sel) sel->EnableAllButtons();
  });
  const engine::Ref<GameObject> panel_ref(parts.panel);
  const engine::Vec2 panel = parts.panel->GetComponent<engine::Image>()->size;
  ui::click_button(scene, "claim_close", *parts.panel, {panel.x / 2 - 30, panel.y / 2 - 30, 56, 56}, "X", "button_red",
                   [panel_ref, sel] {
                     if (panel_ref) panel_ref->SetActive(false);  // the reward stays waiting
                     if (sel) sel->EnableAllButtons();
                   });
  // Hands the top bar the panel and its two amount texts, so that it can fill them in and open the
  // panel.
  top_bar.coinRewardTxt = parts.coins;
  top_bar.gemRewardTxt = parts.gems;
  top_bar.claimPannel = parts.panel;
  parts.panel->GetComponent<engine::Panel>()->open = [bar] {
    if (bar) bar->ClaimOpening();
  };
}

}  // namespace

// Creates the canvas and the two controllers before the parts that are wired to them.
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
  build_cards(scene, canvas, selection);

  // Serves here as the controller of the top bar, the reward preview and the claim panel, so it
  // has to exist before any of them is built.
  auto& top_bar = scene.CreateObject("T1LevelManager").AddComponent<T1LevelManager>();
  build_top_bar(scene, canvas, top_bar, {.upgrades_button = false});
  build_next_reward_preview(scene, canvas, top_bar);
  build_map_rewards(scene, canvas, {.video = RewardButtonKind::MapCoins, .spin_wheel = true, .top_bar = &top_bar});
  // The reward waits from the start: what the player opens later is drawn over it.
  build_claim_panel(scene, canvas, top_bar, selection);
  build_dialogs(scene, canvas, selection);
  // Comes last, when every dialog and panel of the screen exists.
  add_back_key_popups(scene);
}

}  // namespace game
