/*
 * Builds the waiting screen shown between scenes: a camera, a canvas with a progress bar, a
 * percentage and a tip, and a LoadingScene component. The builder only lays things out and gives
 * the component references to the bar, the number and the tip text, plus the list of tips.
 * Everything that moves is left to that component, so each reference must be assigned here.
 */
#include "scenes/loading_screen_scene.h"

#include <array>

#include "platform/audio_listener.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "progression/loading_scene.h"
#include "scenes/back_key_popups.h"
#include "scenes/process_wide_objects.h"
#include "scenes/ui_prefabs.h"

namespace game {
namespace {

const engine::Color kBackdrop{0.22f, 0.15f, 0.11f, 1};
const engine::Color kLight{1, 0.92f, 0.7f, 1};
const engine::Color kBarBack{0.12f, 0.08f, 0.06f, 1};
const engine::Color kBarFill{0.95f, 0.7f, 0.2f, 1};
// Used twice: as it stands for the bar's back, and 8 smaller each way for the fill. That makes the
// fill 752 by 36, with a rim of 4 all round.
constexpr ui::Box kBar{0, -40, 760, 44};
constexpr float kPercentGap = 3;  // x where the number ends

const std::array<const char*, 10> kTips{{
    "Burnt food earns nothing: drag it into the bin before it blocks a stove.",
    "A customer who gets the whole order while the bar is still green pays a tip.",
    "Collect coin piles quickly: the next customer sits down only when the seat is free.",
    "Start the next kebab while the first one is on the plate.",
    "Upgrades take effect at the start of the next level.",
    "Better stoves cook faster; better plates mean more dishes at once.",
    "Three stars need a good margin above the coin target.",
    "Drinks are ready to serve: drag them straight to the customer.",
    "Claim your XP-level reward on the restaurant screen.",
    "A new restaurant opens from XP level 4 for 2500 coins and 10 gems.",
}};

}  // namespace

void build_loading_scene(engine::Scene& scene) {
  engine::GameObject& camera = scene.CreateObject("Main Camera");
  camera.transform().setLocalPosition({0, 0, -10});
  camera.AddComponent<engine::Camera>().background = kBackdrop;
  camera.AddComponent<engine::AudioListener>();
  add_process_wide_objects(scene);  // the advert at 80 % goes through the ad controller

  engine::GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  ui::image(scene, "background", canvas, {0, 0, 1280, 720}, "loading_background");
  ui::text(scene, "loading_title", canvas, {0, 120, 600, 80}, "LOADING", 60).color = kLight;
  ui::image(scene, "title_kebab", canvas, {0, 230, 100, 100}, "restaurant_kebab");

  auto& screen = scene.CreateObject("LoadingScene").AddComponent<LoadingScene>();
  ui::image(scene, "loading_bar_back", canvas, kBar, "loading_bar_bg", kBarBack);
  engine::Image& bar = ui::image(scene, "LoadingBar", canvas, {kBar.x, kBar.y, kBar.w - 8, kBar.h - 8}, "loading_bar_fill",
                                 kBarFill);
  // Progress is the fraction of the picture shown along x, so the box keeps its size. A fillAmount
  // of 0 starts the bar empty.
  bar.fillMethod = engine::FillMethod::Horizontal;
  bar.fillAmount = 0;
  screen.LoadingBar = bar;
  // The number ends where the sign begins, just right of the bar's middle: "45 %" is centred
  // under the bar, one digit more or less moves it by half a digit.
  screen.percentageText = ui::text(scene, "percentageText", canvas, {kPercentGap - 60, -100, 120, 44}, "0", 34);
  screen.percentageText->color = kLight;
  screen.percentageText->alignment = engine::TextAlign::Right;
  // The number's box is 120 wide and centred at 3 - 60, so its right edge lies at 3. This box is
  // 60 wide and centred at 3 + 4 + 30 = 37, so the sign starts at 7, a gap of 4.
  engine::Text& sign = ui::text(scene, "percent_sign", canvas, {kPercentGap + 4 + 30, -100, 60, 44}, "%", 34);
  sign.color = kLight;
  sign.alignment = engine::TextAlign::Left;

  // A tip takes two lines at large text.
  const ui::TextSize size(scene);
  ui::text(scene, "tip_label", canvas, {0, size(-200, -192), 200, 36}, "TIP", 26).color = kBarFill;
  screen.tip_text = ui::text(scene, "tip_text", canvas, {0, size(-250, -270), 1100, 44}, "", 26);
  // The box grows around its centre, which is why the centre also moves down. At large text it
  // spans -218 to -322, clear of the TIP label, whose box ends at -210.
  screen.tip_text->size.y = size.larger(44, 104);
  screen.tip_text->color = kLight;
  // Replaces whatever tips the component held before.
  screen.tip_strings.assign(kTips.begin(), kTips.end());
  add_back_key_popups(scene);
}

}  // namespace game
