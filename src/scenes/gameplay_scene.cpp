/*
 * Assembles the restaurant level: camera and background, sounds, the HUD with its dialogs,
 * customers with seats and order bubbles, the tutorial and finally the kitchen. The builders
 * create objects, add the game's components and link them through their fields; the rules of play
 * are in those components. RestaurantManager comes early because the HUD and the customers point
 * to it, and it gets its own links back once they exist. Hud carries pointers between the HUD
 * builders, and LevelSceneParts passes the finished pieces to the kitchen builder. Dialogs start
 * hidden and share one pop-in clip.
 */
#include "scenes/gameplay_scene.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "customers/collect_reward.h"
#include "customers/customer_manager.h"
#include "customers/customer_face.h"
#include "customers/customer_positions.h"
#include "customers/customer_table1.h"
#include "economy/game_products.h"
#include "level/dialogs.h"
#include "level/level_complete.h"
#include "level/other_ui.h"
#include "level/pause_button.h"
#include "level/restaurant_manager.h"
#include "level/target.h"
#include "level/tutorial.h"
#include "level/ui_manager.h"
#include "platform/animator.h"
#include "platform/audio_listener.h"
#include "platform/audio_source.h"
#include "platform/box_area.h"
#include "platform/button.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/image.h"
#include "platform/particle_effect.h"
#include "platform/runtime.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"
#include "presentation/brisko.h"
#include "presentation/sounds_manager.h"
#include "scenes/level_scene_parts.h"
#include "scenes/process_wide_objects.h"
#include "scenes/ui_prefabs.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// ---- layout (world units for the restaurant, canvas pixels for the HUD) ----

constexpr Vec3 kCameraPosition{0, 0, -10};
// Half of the visible height: 5 up and 5 down match the background's 10 units, and 17.78 by 10 has
// the shape of the 1280x720 screen.
constexpr float kCameraSize = 5.0f;
constexpr Vec2 kBackgroundSize{17.78f, 10.0f};

constexpr std::array<int, 7> kTutorialLevels = {1, 4, 8, 9, 11, 12, 18};

constexpr float kSeatY = 2.0f;
// Seats are 3 apart and a bubble is 2.6 wide, so the orders of neighbours stay 0.4 apart. A wider
// bubble needs wider seats.
constexpr std::array<float, 4> kSeatX = {-4.5f, -1.5f, 1.5f, 4.5f};
// A waiting figure is 1.4 wide and covers x from -7.81 to -6.41, behind the entrance door, which
// spans -8.9 to -5.9. At the exit it covers 7.3 to 8.7 behind 5.95 to 8.95.
constexpr float kEntranceX = -7.11f;
constexpr float kExitX = 8.0f;
// Two more figures than seats. Each index also names a picture, customer_1 to customer_6.
constexpr int kFigures = 6;
constexpr Vec2 kFigureSize{1.4f, 2.0f};
constexpr int kFigureOrder = 40;
constexpr Vec3 kBubbleOffset{0, 1.5f, 0};
// Three dishes large enough to read at 1280x720.
constexpr Vec2 kBubbleSize{2.6f, 1.15f};
// One x for each dish of an order. The outer layers reach 0.82 + 0.4 = 1.22, just inside the
// bubble's half width of 1.3.
constexpr std::array<float, 3> kDishSlotX = {-0.82f, 0.0f, 0.82f};
constexpr Vec2 kLayerSize{0.8f, 0.8f};
constexpr Vec3 kBarOffset{0.9f, 0, 0};
constexpr Vec2 kBarBaseSize{0.2f, 1.6f};
// Smaller than its base, which shows as a rim of 0.03 at the sides and 0.05 at the top and bottom.
constexpr Vec2 kBarSize{0.14f, 1.5f};
constexpr Vec2 kCoinPileSize{1.0f, 0.6f};

// Doorways at both ends hide the figures waiting at the entrance and those that have left.
struct Doorway {
  // Names the object and also its picture.
  const char* name;
  Vec3 at;
};
constexpr std::array<Doorway, 2> kDoorways = {{{"entrance_door", {-7.4f, 2.1f, 0}}, {"exit_door", {7.45f, 2.1f, 0}}}};
constexpr Vec2 kDoorwaySize{3.0f, 3.0f};
// Above the figures, whose orders run from 40 to 45, so a figure passes behind the door.
constexpr int kDoorwayOrder = 70;
constexpr engine::Color kDoorwayTint{0.55f, 0.36f, 0.22f, 1};

constexpr Vec2 kHandSize{0.8f, 0.8f};
constexpr int kHandOrder = 2000;

// One row for each sound: the clip, whether it repeats, and the SoundsManager field that receives
// the source. A new sound needs a field there and a row here.
struct SoundSlot {
  const char* clip;
  bool loop;
  engine::Ref<engine::AudioSource> SoundsManager::*field;
};
const std::array<SoundSlot, 12> kSounds = {{
    {"alert", false, &SoundsManager::alert},
    {"trash", false, &SoundsManager::trash},
    {"pour", false, &SoundsManager::pour},
    {"cooking", true, &SoundsManager::cooking},
    {"drop", false, &SoundsManager::drop},
    {"level_complete", false, &SoundsManager::level_complete},
    {"level_failed", false, &SoundsManager::level_failed},
    {"item_ready", false, &SoundsManager::item_ready},
    {"bell", false, &SoundsManager::bell_sound},
    {"clock_tiking", true, &SoundsManager::clock_tiking},
    {"dialogue_box", false, &SoundsManager::dialogue_box},
    {"upgrade", false, &SoundsManager::upgrade_sound},
}};
// Sources are numbered from 1 to this count, and their names come from brisko's click_sound_name.
constexpr int kClickSounds = 18;

// HUD (1280 x 720 virtual screen, origin at the centre, y up)
constexpr float kTopBarY = 328;
// 64 high around y = 328, the bar reaches from 296 to 360, the top edge of the screen.
constexpr Vec2 kTopBarSize{1280, 64};
constexpr Vec3 kCoinIconAt{-590, kTopBarY, 0};
constexpr Vec3 kEarningsAt{-470, kTopBarY, 0};
constexpr Vec3 kStarBarAt{-230, kTopBarY, 0};
constexpr Vec2 kStarBarSize{220, 28};
constexpr Vec3 kClockIconAt{-40, kTopBarY, 0};
constexpr Vec3 kClockAt{40, kTopBarY, 0};
constexpr Vec3 kCustomerIconAt{160, kTopBarY, 0};
constexpr Vec3 kCustomerCountAt{215, kTopBarY, 0};
constexpr Vec3 kXpIconAt{330, kTopBarY, 0};
constexpr Vec3 kXpLevelAt{380, kTopBarY, 0};
constexpr Vec3 kSubXpAt{470, kTopBarY, 0};
constexpr Vec3 kPauseButtonAt{598, kTopBarY, 0};
constexpr Vec2 kIconSize{44, 44};
constexpr Vec2 kButtonSize{220, 64};
constexpr float kFontSmall = 22, kFontMedium = 28, kFontLarge = 40;
// Sets the pop-in clip's length and also the moment at which the pause menu stops the game, so the
// two stay together.
constexpr double kDialogPopSeconds = 0.3;

// ---- small builders ----

GameObject& make_object(engine::Scene& scene, const std::string& name, GameObject* parent, Vec3 at) {
  GameObject& o = scene.CreateObject(name, parent);
  o.transform().setLocalPosition(at);
  return o;
}

engine::SpriteRenderer& add_sprite(GameObject& o, const std::string& picture, Vec2 size, int order) {
  auto& sprite = o.AddComponent<engine::SpriteRenderer>();
  sprite.sprite = picture;
  sprite.size = size;
  sprite.sortingOrder = order;
  return sprite;
}

// With `blocks_pointer` false the image is only seen, and presses pass through to what lies under
// it.
engine::Image& add_image(GameObject& o, const std::string& picture, Vec2 size, bool blocks_pointer) {
  auto& image = o.AddComponent<engine::Image>();
  image.sprite = picture;
  image.size = size;
  image.raycastTarget = blocks_pointer;
  return image;
}

// Takes x and y of `at`; the z of these canvas places is dropped.
engine::Text& make_text(engine::Scene& scene, GameObject& parent, const std::string& name, Vec3 at,
                        const std::string& content, float font_size, Vec2 size = {260, 44}) {
  return ui::text(scene, name, parent, {at.x, at.y, size.x, size.y}, content, font_size);
}

engine::Image& make_icon(engine::Scene& scene, GameObject& parent, const std::string& name, Vec3 at,
                         const std::string& picture, Vec2 size) {
  return ui::image(scene, name, parent, {at.x, at.y, size.x, size.y}, picture);
}

// Makes a button with two listeners: ui::button is given the click sound, and the real action is
// added after it. The sound is thus asked for before an action that may leave the scene.
engine::Button& make_button(engine::Scene& scene, GameObject& parent, const std::string& name, Vec3 at,
                            const std::string& label, std::function<void()> action, Vec2 size = kButtonSize) {
  engine::Button& button = ui::button(scene, name, parent, {at.x, at.y, size.x, size.y}, label, "button",
                                      [] { brisko_namespace::brisko::click(); });
  button.AddListener(std::move(action));
  // The caption is the button's first child. Both the child and its Text are tested, so a button
  // without a caption just keeps its font size.
  if (GameObject* caption = button.gameObject().transform().GetChild(0))
    if (auto* text = caption->GetComponent<engine::Text>()) text->fontSize = kFontMedium;
  return button;
}

// A dialog hidden at scale (0, 0, 1) that pops in with its animator.
GameObject& make_dialog(engine::Scene& scene, GameObject& parent, const std::string& name, Vec3 at, Vec2 size) {
  GameObject& o = make_object(scene, name, &parent, at);
  add_image(o, "dialog_panel", size, true);
  auto& animator = o.AddComponent<engine::Animator>();
  // One clip that does not repeat, growing from scale (0, 0, 1) to (1, 1, 1) in 0.3 seconds. The
  // empty list at its end holds the events, to which the pause panel adds one.
  animator.clips.push_back({"show", static_cast<float>(kDialogPopSeconds), false,
                            {{engine::AnimatedProperty::Scale, {{0, {0, 0, 1}}, {static_cast<float>(kDialogPopSeconds), {1, 1, 1}}}}},
                            {}});
  // Off until the dialog is shown; otherwise the clip would open it as the scene starts.
  animator.enabled = false;
  hide_dialog(o);
  return o;
}

// ---- the scene's parts ----

struct Hud {
  // Plain pointers to things the scene owns. They are null until build_hud fills them in, and the
  // struct may be copied freely.
  GameObject* canvas = nullptr;
  UIManager* ui = nullptr;
  Target* target = nullptr;
  OtherUI* other = nullptr;
  PauseButton* pause = nullptr;
  LevelComplete* complete = nullptr;
  GameObject* pause_button = nullptr;
};

void build_camera_and_background(engine::Scene& scene) {
  GameObject& camera = make_object(scene, "Main Camera", nullptr, kCameraPosition);
  camera.AddComponent<engine::Camera>().orthographicSize = kCameraSize;
  camera.AddComponent<engine::AudioListener>();
  add_sprite(make_object(scene, "background", nullptr, {0, 0, 0}), "gameplay_background", kBackgroundSize, 0);
  // The door's name serves as object name and picture, so a new door needs a picture of that name.
  for (const Doorway& door : kDoorways)
    add_sprite(make_object(scene, door.name, nullptr, door.at), door.name, kDoorwaySize, kDoorwayOrder).color = kDoorwayTint;
}

// Makes a child object with its own source for each row of kSounds, and a separate group of
// sources for button clicks.
SoundsManager& build_sounds(engine::Scene& scene) {
  GameObject& root = make_object(scene, "SoundsManager", nullptr, {0, 0, 0});
  auto& sounds = root.AddComponent<SoundsManager>();
  for (const SoundSlot& slot : kSounds) {
    auto& source = make_object(scene, slot.clip, &root, {0, 0, 0}).AddComponent<engine::AudioSource>();
    source.clip = slot.clip;
    source.loop = slot.loop;
    // Writes through the member pointer of the row: the "trash" row sets sounds.trash, the "bell"
    // row sets sounds.bell_sound.
    sounds.*(slot.field) = &source;
  }
  GameObject& clicks = make_object(scene, "click_sounds", nullptr, {0, 0, 0});
  // Runs from 1 up to and including kClickSounds, since the names are numbered from 1. The sources
  // differ by name and share one clip.
  for (int draw = 1; draw <= kClickSounds; ++draw)
    make_object(scene, brisko_namespace::brisko::click_sound_name(draw), &clicks, {0, 0, 0})
        .AddComponent<engine::AudioSource>()
        .clip = "click";
  return sounds;
}

// Needs the canvas and the components in `hud` to be set already, because it writes their text and
// image fields directly.
void build_top_bar(engine::Scene& scene, Hud& hud) {
  GameObject& canvas = *hud.canvas;
  make_icon(scene, canvas, "top_bar", {0, kTopBarY, 0}, "hud_top_bar", kTopBarSize);
  make_icon(scene, canvas, "coin_icon", kCoinIconAt, "coin", kIconSize);
  hud.target->topBar_target_text = &make_text(scene, canvas, "earnings_text", kEarningsAt, "0 / 0", kFontMedium);
  make_icon(scene, canvas, "star_bar_back", kStarBarAt, "star_bar_bg", kStarBarSize);
  // Lies exactly over the empty bar made just before. It is filled from the side and starts at 0,
  // so at first only the back is seen.
  auto& stars = make_icon(scene, canvas, "star_bar", kStarBarAt, "star_bar_fill", kStarBarSize);
  stars.fillMethod = engine::FillMethod::Horizontal;
  stars.fillAmount = 0;
  hud.target->stars_to_be_filled = &stars;
  make_icon(scene, canvas, "clock_icon", kClockIconAt, "clock", kIconSize);
  hud.other->timerText = &make_text(scene, canvas, "timer_text", kClockAt, "0 : 0", kFontMedium, {120, 44});
  make_icon(scene, canvas, "customer_icon", kCustomerIconAt, "customer_icon", kIconSize);
  hud.other->customerCountText = &make_text(scene, canvas, "customer_count_text", kCustomerCountAt, "", kFontMedium, {60, 44});
  make_icon(scene, canvas, "xp_icon", kXpIconAt, "xp_star", kIconSize);
  hud.other->main_xp_text = &make_text(scene, canvas, "xp_level_text", kXpLevelAt, "1", kFontMedium, {80, 44});
  hud.other->SubXptxt = &make_text(scene, canvas, "sub_xp_text", kSubXpAt, "0 / 0", kFontSmall, {140, 44});
  // The action copies this pointer. `hud` is a local of build_hud and is gone by the time the
  // button is pressed.
  PauseButton* pause = hud.pause;
  engine::Button& button = make_button(scene, canvas, "pause_button", kPauseButtonAt, "II",
                                       [pause] { pause->StartPausePanel(); }, {64, 64});
  hud.pause->pause_btn = &button;
  // Kept so that build_gameplay_scene can add the button to the objects RestaurantManager pauses.
  hud.pause_button = &button.gameObject();
}

void build_target_dialog(engine::Scene& scene, Hud& hud) {
  GameObject& dialog = make_dialog(scene, *hud.canvas, "target_dialogue", {0, 0, 0}, {460, 300});
  make_text(scene, dialog, "target_title", {0, 90, 0}, "TARGET", kFontLarge);
  hud.target->target_dialogue = &dialog;
  hud.target->dialogue_target_text = &make_text(scene, dialog, "dialogue_target_text", {0, 10, 0}, "0", kFontLarge);
  hud.target->dialogue_level_text = &make_text(scene, dialog, "dialogue_level_text", {0, -50, 0}, "LEVEL 1", kFontMedium);
  make_text(scene, dialog, "rem_customers_label", {-50, -100, 0}, "CUSTOMERS", kFontSmall, {160, 36});
  hud.target->rem_customers_text = &make_text(scene, dialog, "rem_customers_text", {70, -100, 0}, "0", kFontSmall, {60, 36});
}

// Adds an event at the end of the pop-in clip that calls PauseGame, so the game stops after the
// menu has grown to full size. An animator that follows game time would stall half open if the
// game stopped at once. The code counts on make_dialog having added an animator with a clip, and
// does not test for it.
void build_pause_panel(engine::Scene& scene, Hud& hud) {
  GameObject& panel = make_dialog(scene, *hud.canvas, "pause_panel", {0, 0, 0}, {480, 440});
  PauseButton* pause = hud.pause;
  OtherUI* other = hud.other;
  // The menu stops the game once it has opened.
  panel.GetComponent<engine::Animator>()->clips.front().events.push_back(
      {static_cast<float>(kDialogPopSeconds), [pause] { pause->PauseGame(); }});
  // PauseButton and OtherUI both hold this panel, each in a field with its own spelling; a
  // replaced panel has to be set in both.
  hud.pause->pausePanel = &panel;
  hud.other->pausePannel = &panel;
  make_text(scene, panel, "pause_title", {0, 170, 0}, "PAUSED", kFontLarge);
  make_button(scene, panel, "resume_button", {0, 90, 0}, "RESUME", [pause] { pause->ResumeGame(); });
  make_button(scene, panel, "pause_home_button", {0, 10, 0}, "HOME", [other] { other->HOME(); });
  make_button(scene, panel, "pause_replay_button", {0, -70, 0}, "REPLAY", [other] { other->REPLAY(); });
  // LevelMapBtn keeps the time scale; from the pause menu the map must not open paused.
  make_button(scene, panel, "pause_level_map_button", {0, -150, 0}, "LEVEL MAP", [other] {
    engine::Runtime::current()->timeScale = 1;
    other->LevelMapBtn();
  });
}

// The figures on the right are placeholders that LevelComplete holds by pointer; the labels on the
// left are fixed and are not kept. The level map button calls LevelMapBtn directly and leaves the
// time scale as it is, unlike the one in the pause menu.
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
  // Same place and size as the empty stars under it, so a fill of 1 covers them exactly and a fill
  // of 0 leaves them bare.
  auto& stars = make_icon(scene, dialog, "complete_stars", {0, 160, 0}, "stars_full", {300, 80});
  stars.fillMethod = engine::FillMethod::Horizontal;
  stars.fillAmount = 0;
  lc->starts_to_be_filled = &stars;
  // Pairs the object's name with the LevelComplete field for its number. The labels below follow
  // the same order, so a row added or moved here must be changed there too.
  const std::array<std::pair<const char*, engine::Ref<engine::Text> LevelComplete::*>, 4> rows = {{
      {"comp_served_cusotmers", &LevelComplete::comp_served_cusotmers},
      {"comp_earnings", &LevelComplete::comp_earnings},
      {"comp_tip", &LevelComplete::comp_tip},
      {"comp_t_earnings", &LevelComplete::comp_t_earnings},
  }};
  const std::array<const char*, 4> labels = {"Served", "Earnings", "Tips", "Total"};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Rows go down in steps of 50, at y = 90, 40, -10 and -60. The first buttons begin at -130 +
    // 32 = -98, so a fifth row at -110 would run into them.
    const float y = 90 - 50 * static_cast<float>(i);
    make_text(scene, dialog, std::string(rows[i].first) + "_label", {-110, y, 0}, labels[i], kFontMedium);
    lc->*(rows[i].second) = &make_text(scene, dialog, rows[i].first, {130, y, 0}, "0", kFontMedium);
  }
  make_button(scene, dialog, "next_button", {125, -130, 0}, "NEXT", [other] { other->NEXT(); });
  make_button(scene, dialog, "complete_replay_button", {-125, -130, 0}, "REPLAY", [other] { other->REPLAY(); });
  make_button(scene, dialog, "complete_home_button", {-125, -210, 0}, "HOME", [other] { other->HOME(); });
  make_button(scene, dialog, "complete_level_map_button", {125, -210, 0}, "LEVEL MAP", [other] { other->LevelMapBtn(); });
  // A child of the canvas and not of the dialog, so the confetti is not scaled with a dialog that
  // is still hidden or popping in.
  GameObject& particles = make_object(scene, "congrats_particles", hud.canvas, {0, 200, 0});
  auto& effect = particles.AddComponent<engine::ParticleEffect>();
  effect.effect = "confetti";
  effect.duration = 2.0;
  lc->congrats_par = &effect;
}

// Builds the dialogs that can come on top of a result: the last level note, the bonus, the rating
// request and the coins note. They are made after the completion and failure dialogs and on the
// same canvas, so they are drawn over them.
void build_offer_dialogs(engine::Scene& scene, Hud& hud) {
  LevelComplete* lc = hud.complete;
  OtherUI* other = hud.other;
  // A strip without buttons. Centred at 300 and 90 high, it begins at 255 and overlaps the top 15
  // pixels of the completion dialog, which ends at 270.
  GameObject& last = make_dialog(scene, *hud.canvas, "last_level_dialogue", {0, 300, 0}, {640, 90});
  make_text(scene, last, "last_level_text", {0, 0, 0}, "You finished every level of this restaurant!", kFontMedium,
            {600, 44});
  lc->last_level_dialogue = &last;

  GameObject& bonus = make_dialog(scene, *hud.canvas, "bonus_dialog", {0, 0, 0}, {500, 320});
  make_text(scene, bonus, "bonus_title", {0, 110, 0}, "BONUS", kFontLarge);
  lc->bonus_txt_1 = &make_text(scene, bonus, "bonus_txt_1", {0, 45, 0}, "0", kFontLarge);
  lc->bonus_txt_2 = &make_text(scene, bonus, "bonus_txt_2", {0, -15, 0}, "0", kFontMedium);
  make_button(scene, bonus, "bonus_claim_button", {0, -100, 0}, "CLAIM", [lc] { lc->bonus_rew_claim_btn(); });
  lc->Bonus_Dialog = &bonus;

  GameObject& rate = make_dialog(scene, *hud.canvas, "rate_us_dialog", {0, 0, 0}, {500, 320});
  make_text(scene, rate, "rate_us_text", {0, 90, 0}, "Enjoying the game? Rate us!", kFontMedium, {440, 44});
  make_button(scene, rate, "rate_us_ok_button", {-120, -60, 0}, "RATE", [other] { other->rate_us_ok_btn(); });
  make_button(scene, rate, "rate_us_close_button", {120, -60, 0}, "LATER", [other] { other->rate_us_close(); });
  // Both components hold the same dialog, while its two buttons call OtherUI.
  lc->rate_us_dialog = &rate;
  other->rate_us_dialog = &rate;

  GameObject& coins = make_dialog(scene, *hud.canvas, "coins_dialog", {0, 0, 0}, {460, 280});
  make_text(scene, coins, "coins_dialog_text", {0, 60, 0}, "Thank you! 1200 coins", kFontMedium, {420, 44});
  make_button(scene, coins, "coins_dialog_ok_button", {0, -60, 0}, "OK", [other] { other->coins_dialog_ok_btn(); });
  other->coins_dialog = &coins;
}

// Puts the five HUD components on one object and links them, then builds the visible parts on a
// separate canvas object.
Hud build_hud(engine::Scene& scene, RestaurantManager& rm) {
  Hud hud;
  GameObject& ui_object = make_object(scene, "UIManager", nullptr, {0, 0, 0});
  // The components have to exist before the build functions below run, as those write through
  // these pointers without testing them.
  hud.ui = &ui_object.AddComponent<UIManager>();
  hud.target = &ui_object.AddComponent<Target>();
  hud.other = &ui_object.AddComponent<OtherUI>();
  hud.pause = &ui_object.AddComponent<PauseButton>();
  hud.complete = &ui_object.AddComponent<LevelComplete>();
  hud.ui->restaurant_manager = &rm;
  hud.ui->target = hud.target;
  hud.ui->other_ui = hud.other;
  hud.ui->level_complete = hud.complete;
  // Links go both ways: UIManager knows these components, and OtherUI and LevelComplete know
  // UIManager.
  hud.other->ui_manager = hud.ui;
  hud.complete->ui_manager = hud.ui;
  hud.canvas = &make_object(scene, "HUD", nullptr, {0, 0, 0});
  // Low enough that the back-key pop-ups, at 100, are drawn over the HUD.
  hud.canvas->AddComponent<engine::Canvas>().sortingOrder = 10;
  build_top_bar(scene, hud);
  build_target_dialog(scene, hud);
  build_pause_panel(scene, hud);
  build_failure_dialog(scene, hud);
  build_completion_dialog(scene, hud);
  build_offer_dialogs(scene, hud);
  return hud;
}

// ---- customers ----

GameObject& build_order_bubble(engine::Scene& scene, GameObject& figure, Customer& customer, int order) {
  // A child of the figure, so the order moves along with the customer, 1.5 above its centre.
  GameObject& bubble = make_object(scene, "order_bubble", &figure, kBubbleOffset);
  add_sprite(bubble, "order_popup", kBubbleSize, order + 10);
  // kDishSlotX has three places, so Customer::kDishSlots must not grow past 3 without adding to
  // it.
  for (int k = 0; k < Customer::kDishSlots; ++k) {
    GameObject& dish = make_object(scene, "dish_" + std::to_string(k), &bubble,
                                   {kDishSlotX[static_cast<std::size_t>(k)], 0.05f, 0});
    for (int j = 0; j < Customer::kLayerSlots; ++j) {
      GameObject& layer = make_object(scene, "layer_" + std::to_string(j), &dish, {0, 0, 0});
      // Slots go into one flat list, dish by dish: layer j of dish k is at k * kLayerSlots + j.
      // Changing the order of these loops would put pictures in the wrong dish. A later layer has
      // a higher draw order and so covers the earlier ones.
      customer.order_slots.emplace_back(&add_sprite(layer, "", kLayerSize, order + 11 + j));
    }
  }
  return bubble;
}

// Makes one pile for each figure, as its child. It is complete with picture, touch area and
// reward, but inactive, so it neither shows nor takes presses before it is used.
CollectReward& build_coin_pile_template(engine::Scene& scene, GameObject& figure, RestaurantManager& rm,
                                        engine::AudioSource& coins_sound) {
  GameObject& pile = make_object(scene, "coin_pile", &figure, {0, 0, 0});
  add_sprite(pile, "coin_pile", kCoinPileSize, kFigureOrder + 5);
  pile.AddComponent<engine::BoxArea>().size = kCoinPileSize;
  auto& reward = pile.AddComponent<CollectReward>();
  // The manager and the sound are shared by the piles of all figures; neither belongs to the pile.
  reward.restaurant_manager = &rm;
  reward.coins_sound = &coins_sound;
  pile.SetActive(false);
  return reward;
}

// Builds one customer, waiting at the entrance, and adds it to the manager's list. `index` starts
// at 0, while object and picture names start at 1.
void build_figure(engine::Scene& scene, CustomerManager& manager, RestaurantManager& rm,
                  engine::AudioSource& coins_sound, int index) {
  // A different order for each figure gives overlapping figures a fixed front and back: the first
  // is drawn at 40, the sixth at 45.
  const int order = kFigureOrder + index;
  GameObject& figure = make_object(scene, "customer_" + std::to_string(index + 1), nullptr, {kEntranceX, kSeatY, 0});
  add_sprite(figure, "customer_" + std::to_string(index + 1), kFigureSize, order);
  figure.AddComponent<engine::BoxArea>().size = kFigureSize;
  auto& customer = figure.AddComponent<CustomerTable1>();
  figure.AddComponent<CustomerFace>();
  customer.customer_manager = &manager;
  customer.order_box = &build_order_bubble(scene, figure, customer, order);
  GameObject& base = make_object(scene, "bar_base", &figure, kBarOffset);
  add_sprite(base, "bar_base", kBarBaseSize, order + 10);
  GameObject& bar = make_object(scene, "time_bar", &figure, kBarOffset);
  // Starts with the first of the customer's own patience pictures, one order above the base so
  // that it is drawn in front.
  add_sprite(bar, customer.patienceBars[0], kBarSize, order + 11);
  customer.base_bar = &base;
  customer.time_bar = &bar;
  customer.collect_reward = &build_coin_pile_template(scene, figure, rm, coins_sound);
  // Called once the bubble, the bars and the pile are linked, so it works on a complete customer.
  customer.Hide_Order_Box();
  manager.customer_list.emplace_back(&customer);
}

// Builds the seats, the two end points, the coin sound and the figures. Seat positions are also
// written to `seats`, which the caller passes on to the kitchen.
CustomerManager& build_customers(engine::Scene& scene, RestaurantManager& rm, std::vector<Vec3>& seats) {
  GameObject& root = make_object(scene, "CustomerManager", nullptr, {0, 0, 0});
  auto& manager = root.AddComponent<CustomerManager>();
  manager.restaurant_manager = &rm;
  for (std::size_t i = 0; i < kSeatX.size(); ++i) {
    GameObject& seat = make_object(scene, "seat_" + std::to_string(i + 1), nullptr, {kSeatX[i], kSeatY, 0});
    // The manager's seat and the entry in `seats` are added in the same pass, so an index means
    // the same seat in both lists, provided `seats` was empty.
    manager.customer_positions.emplace_back(&seat.AddComponent<CustomerPositions>());
    seats.push_back(seat.transform().position());
  }
  // Bare markers without a component: these objects hold just a position, at the two ends of the
  // customers' walk.
  make_object(scene, "left_pos", nullptr, {kEntranceX, kSeatY, 0});
  make_object(scene, "right_pos", nullptr, {kExitX, kSeatY, 0});
  // One source for all coin piles. It is made before the figures, because each pile is given it as
  // it is built.
  auto& coins_sound = make_object(scene, "coins_sound", nullptr, {0, 0, 0}).AddComponent<engine::AudioSource>();
  coins_sound.clip = "coins";
  for (int i = 0; i < kFigures; ++i) build_figure(scene, manager, rm, coins_sound, i);
  return manager;
}

// ---- tutorial ----

Tutorial& build_tutorial(engine::Scene& scene, GameObject& canvas) {
  // The hand is an object of the restaurant and the text box is part of the HUD, so they use
  // different units and are placed separately.
  GameObject& root = make_object(scene, "Tutorial", nullptr, {0, 0, 0});
  auto& tutorial = root.AddComponent<Tutorial>();
  GameObject& hand = make_object(scene, "tutorial_hand", nullptr, {0, 0, 0});
  add_sprite(hand, "hand", kHandSize, kHandOrder);
  auto& tap = hand.AddComponent<engine::Animator>();
  // A tapping hand: it shrinks to 0.8 at 0.3 seconds and is back to full size at 0.6. The first
  // and last keys are equal, so the repeat has no jump.
  tap.clips.push_back({"tap", 0.6f, true,
                       {{engine::AnimatedProperty::Scale, {{0, {1, 1, 1}}, {0.3f, {0.8f, 0.8f, 1}}, {0.6f, {1, 1, 1}}}}},
                       {}});
  tap.enabled = false;
  tutorial.pointer = &hand;
  GameObject& box = make_object(scene, "tutorial_text_box", &canvas, {0, 0, 0});
  // Does not block the pointer, so the player can press what lies behind the text while reading
  // it.
  add_image(box, "tutorial_popup", {560, 90}, false);
  tutorial.textTutObj = &box;
  tutorial.textShow = &make_text(scene, box, "tutorial_text", {0, 0, 0}, "", 26, {540, 80});
  return tutorial;
}

// ---- the level driver ----

RestaurantManager& build_restaurant_manager(engine::Scene& scene) {
  auto& rm = make_object(scene, "RestaurantManager", nullptr, {0, 0, 0}).AddComponent<RestaurantManager>();
  // Copies the table into the manager's own list, replacing whatever was there.
  rm.tutorial_levels.assign(kTutorialLevels.begin(), kTutorialLevels.end());
  return rm;
}

}  // namespace

// The order of these steps matters: the manager is made before the HUD and the customers that
// point to it, the HUD before the tutorial that draws on its canvas, and the kitchen last, when
// its parts are all known.
void build_gameplay_scene(engine::Scene& scene) {
  add_process_wide_objects(scene);
  build_camera_and_background(scene);
  make_object(scene, "GameProducts", nullptr, {0, 0, 0}).AddComponent<GameProducts>();
  SoundsManager& sounds = build_sounds(scene);
  RestaurantManager& rm = build_restaurant_manager(scene);
  Hud hud = build_hud(scene, rm);
  rm.ui_manager = hud.ui;
  // The pause button exists only after build_hud, so it joins the manager's list here and not
  // where the manager is made.
  rm.objects_tom_be_paused.emplace_back(hud.pause_button);
  // Declared before the customers are built, because build_customers fills parts.seat_positions
  // through a reference.
  LevelSceneParts parts;
  rm.customer_manager = &build_customers(scene, rm, parts.seat_positions);
  Tutorial& tutorial = build_tutorial(scene, *hud.canvas);
  parts.restaurant_manager = &rm;
  // Read back from the manager, so it must stay after the line that sets rm.customer_manager.
  parts.customer_manager = rm.customer_manager;
  parts.ui_manager = hud.ui;
  parts.tutorial = &tutorial;
  parts.sounds = &sounds;
  // An empty object at the origin, handed to the kitchen builder as its root.
  parts.kitchen_root = &make_object(scene, "Kitchen", nullptr, {0, 0, 0});
  build_world1_kitchen(scene, parts);
}

}  // namespace game
