#include "scenes/level_map_scenes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "worlds/world_facts.h"
#include "platform/audio_listener.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/rect_mask.h"
#include "platform/runtime.h"
#include "progression/scroll_strip.h"
#include "platform/log.h"
#include "progression/level_map_manager.h"
#include "scenes/back_key_popups.h"
#include "scenes/map_rewards_prefab.h"
#include "scenes/process_wide_objects.h"
#include "scenes/scene_list.h"
#include "scenes/top_bar_prefab.h"
#include "scenes/ui_prefabs.h"

namespace game {
namespace {

using engine::GameObject;
using ui::on;

// ---------------------------------------------------------------------------------------
// Layout (pixels of the 1280x720 canvas, origin at the centre, y up)

constexpr float kFirstButtonX = -520;  // level 1 with the strip at its start
constexpr float kButtonStep = 150;
constexpr float kButtonSize = 112, kButtonSize150 = 128;  // at large text, for a larger number
constexpr float kWaveHeight = 105, kWaveCentre = -10, kWaveStep = 0.85f;
constexpr float kShownAt = -70;      // where the newest open level sits once scrolled to
constexpr float kLastButtonX = 520;  // the last level with the strip at its end
constexpr float kStripHeight = 470;
constexpr float kArrowX = 605, kArrowY = -10;
// The strip is seen between the arrows: buttons scrolled under them are cut off there.
constexpr float kViewWidth = 2 * kArrowX - 70;
// A level's button at 100 % text and at 150 % (`ui::TextSize`). A closed level keeps its number
// readable: the number a little up, the padlock under it, and the number's box between the
// padlock and the button's top, so large text stays clear of both.
struct LevelButtonLayout {
  explicit LevelButtonLayout(const engine::Scene& scene) : size(scene) {}
  ui::TextSize size;
  float button() const { return size(kButtonSize, kButtonSize150); }
  ui::Box stars() const { return {0, size(-72, -80), 104, 30}; }
  float number_raise() const { return size(16, 17); }
  engine::Vec2 number_box() const { return {button(), size(80, 94)}; }
  ui::Box padlock() const { return {0, size(-40, -46), 30, 30}; }
  ui::Box relaxed_badge() const { return {size(42, 48), size(42, 48), 38, 38}; }  // top right: won only at a relaxed pace
};

const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kGold{0.95f, 0.75f, 0.2f, 1};
const engine::Color kLockShade{0.15f, 0.12f, 0.1f, 0.7f};
const engine::Color kEmptyStars{0.2f, 0.2f, 0.2f, 0.6f};
const engine::Color kPanelColor{0.98f, 0.93f, 0.82f, 1};

float button_x(int index) { return kFirstButtonX + kButtonStep * static_cast<float>(index); }
float button_y(int index) { return kWaveCentre + kWaveHeight * std::sin(kWaveStep * static_cast<float>(index)); }

// The strip's x for each count of open levels: the newest open level near the middle,
// never scrolled past either end.
std::vector<float> strip_positions(int levels) {
  const float far_end = kLastButtonX - button_x(levels - 1);
  std::vector<float> positions;
  for (int i = 0; i < levels; ++i) positions.push_back(std::clamp(kShownAt - button_x(i), far_end, 0.0f));
  return positions;
}

// Child 0 the number (the button's label), child 1 the star holder, child 2 the lock.
void build_level_button(engine::Scene& scene, GameObject& strip, LevelMapManager& manager, int index) {
  const int level = index + 1;
  const LevelButtonLayout at(scene);
  const float size = at.button();
  engine::Button& button = ui::click_button(
      scene, "level_" + std::to_string(level), strip, {button_x(index), button_y(index), size, size},
      std::to_string(level), "level_button", on(manager, [level](LevelMapManager& m) { m.LevelClick(level); }));
  GameObject& self = button.gameObject();
  if (GameObject* number = self.transform().GetChild(0)) {
    number->transform().setLocalPosition({0, at.number_raise(), 0});
    if (auto* text = number->GetComponent<engine::Text>()) {
      text->color = kWhite;
      text->size = at.number_box();
      text->fontSize = kButtonSize * 0.5f;  // the number's own size is the 100 % button's
    }
  }
  const ui::Box stars = at.stars();
  engine::Image& holder = ui::image(scene, "stars", self, stars, "stars_empty", kEmptyStars);
  engine::Image& fill = ui::image(scene, "stars_fill", holder.gameObject(), {0, 0, stars.w, stars.h}, "stars_full", kGold);
  fill.fillMethod = engine::FillMethod::Horizontal;
  fill.fillAmount = 0;
  // The lock shades the whole button, so a closed level reads as closed at a glance.
  engine::Image& lock = ui::image(scene, "lock", self, {0, 0, size, size}, "card_shade_panel", kLockShade);
  ui::image(scene, "padlock", lock.gameObject(), at.padlock(), "icon_padlock");
  ui::image(scene, "relaxed", self, at.relaxed_badge(), "pace_relaxed").gameObject().SetActive(false);
}

void build_strip(engine::Scene& scene, GameObject& canvas, LevelMapManager& manager, const MapTheme& theme, int levels) {
  const float width = button_x(levels - 1) - button_x(0) + 2 * kButtonStep + 1280;
  engine::Image& view = ui::image(scene, "level_view", canvas, {0, 0, kViewWidth, kStripHeight}, "");
  view.gameObject().AddComponent<engine::RectMask>();
  // No picture of its own: only its buttons and road are seen, but it takes the drags.
  engine::Image& strip = ui::image(scene, "rect_scrollable_img", view.gameObject(), {0, 0, width * 2, kStripHeight}, "",
                                   engine::Color::white(), true);
  GameObject& root = strip.gameObject();
  auto& scroll = root.AddComponent<ScrollStrip>();
  manager.x_positions = strip_positions(levels);
  scroll.min_x = std::min(0.0f, kLastButtonX - button_x(levels - 1));
  scroll.max_x = 0;
  for (int i = 0; i + 1 < levels; ++i)
    ui::image(scene, "road_" + std::to_string(i + 1), root,
              {(button_x(i) + button_x(i + 1)) / 2, (button_y(i) + button_y(i + 1)) / 2, kButtonStep, 18}, "road_panel",
              theme.road);
  GameObject& buttons = ui::group(scene, "LevelBtsParent", root);
  for (int i = 0; i < levels; ++i) build_level_button(scene, buttons, manager, i);
  manager.LevelBtsParent = buttons;
  manager.rect_scrollable_img = root;

  const engine::Ref<ScrollStrip> scroll_ref(scroll);
  ui::click_button(scene, "scroll_back_button", canvas, {-kArrowX, kArrowY, 56, 90}, "<", "button_arrow", [scroll_ref] {
    if (scroll_ref) scroll_ref->page_back();
  });
  ui::click_button(scene, "scroll_forward_button", canvas, {kArrowX, kArrowY, 56, 90}, ">", "button_arrow", [scroll_ref] {
    if (scroll_ref) scroll_ref->page_forward();
  });
}

// Shown instead of the level when the game refuses to start it (no kitchen in this build,
// level data that cannot be used).
void build_level_notice(engine::Scene& scene, GameObject& canvas, LevelMapManager& manager) {
  const ui::TextSize size(scene);
  const ui::Box box{0, -20, size(620, 780), size(360, 400)};  // wider and taller at large text
  GameObject& notice = ui::dialog(scene, "level_notice", canvas, box, "dialog_panel", kPanelColor);
  ui::text(scene, "level_notice_title", notice, {0, size(115, 135), size(490, 660), 56}, "THIS LEVEL CANNOT START", 32);
  manager.level_notice_txt = ui::text(scene, "level_notice_txt", notice, {0, 15, size(560, 720), 130}, "", 22);
  manager.level_notice_txt->size.y = size(130, 150);
  const auto close = on(manager, [](LevelMapManager& m) { m.CloseLevelNotice(); });
  ui::click_button(scene, "level_notice_ok", notice, {0, size(-115, -135), 200, 64}, "OK", "button_green", close);
  ui::click_button(scene, "level_notice_close", notice, {box.w / 2 - 30, box.h / 2 - 30, 56, 56}, "X",
                   "button_red", close);
  manager.level_notice = notice;
  manager.level_problem = [](int table, int level) {
    return start_level_problem(*engine::Runtime::current(), table + 1, level);
  };
}

void build_map(engine::Scene& scene, LevelMapManager& manager, const WorldFacts& world) {
  const MapTheme& theme = world.map;
  const int levels = world.level_count;
  GameObject& camera = scene.CreateObject("Main Camera");
  camera.transform().setLocalPosition({0, 0, -10});
  camera.AddComponent<engine::Camera>().background = theme.backdrop;
  camera.AddComponent<engine::AudioListener>();
  add_process_wide_objects(scene);  // a level button initialises the level from the economy sheet
  ui::click_sounds(scene);

  GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  ui::image(scene, "background", canvas, {0, 0, 1280, 720}, theme.background, theme.backdrop);
  build_strip(scene, canvas, manager, theme, levels);
  ui::text(scene, "map_title", canvas, {0, 245, 700, 50}, theme.title, 36).color = kWhite;
  build_top_bar(scene, canvas, manager, {});
  ui::click_button(scene, "ads_button", canvas, {-575, -310, 110, 52}, "AD", "button_gold",
                   on(manager, [](LevelMapManager& m) { m.AdsButton(); }));
  build_map_rewards(scene, canvas,
                    {.video = theme.rewards_redraw_top_bar ? RewardButtonKind::MapCoins : RewardButtonKind::Gems,
                     .spin_wheel = theme.spin_wheel,
                     .top_bar = &manager});
  build_level_notice(scene, canvas, manager);  // drawn above the rewards row
  add_back_key_popups(scene);
}

}  // namespace

void build_level_map_scene(engine::Scene& scene, const WorldFacts& world, LevelMapManager& manager) {
  if (manager.table() != world.table)
    engine::log_error("level map \"{}\": its controller is world {}'s, not world {}'s", world.level_map,
                      manager.table() + 1, world.table + 1);
  build_map(scene, manager, world);
}

}  // namespace game
