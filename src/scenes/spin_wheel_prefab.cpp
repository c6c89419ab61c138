#include "scenes/spin_wheel_prefab.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/canvas.h"
#include "presentation/brisko.h"
#include "rewards/spin_wheel.h"
#include "rewards/time_handler.h"

namespace game {

namespace {

// ---------------------------------------------------------------------------------------
// Layout (pixels of the 1280 x 720 canvas, origin at the centre, y up)

constexpr int kCanvasOrder = 40;       // above the screen's own canvas
constexpr int kCoolDownMinutes = 1440;  // one spin a day
// The title and the wheel keep below the screens' top bar (its lower edge at y = 280).
// The pointer reaches into the rim only, clear of the prizes turning under it.
constexpr float kWheelSize = 440, kSectorRadius = 140, kChipSize = 100, kHubSize = 96;
constexpr float kWheelY = -50, kTitleY = 250;
constexpr ui::Box kPointer{0, kWheelY + kWheelSize / 2 + 12, 60, 70};
constexpr ui::Box kContent{0, -15, 600, 580};
const engine::Color kDim{0, 0, 0, 0.7f};
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kInk{0.25f, 0.15f, 0.08f, 1};
const engine::Color kTitlePlate{0.2f, 0.1f, 0.3f, 1};

// Speed profiles: each decelerates to a stop and ends at one sixth, where the turn's 6x
// factor lands it exactly on its sector.
float ease_out_power(float t, float power) { return 1.0f - std::pow(1.0f - t, power); }
const std::array<float (*)(float), 4> kCurves{
    [](float t) { return ease_out_power(t, 3) / 6; },
    [](float t) { return ease_out_power(t, 4) / 6; },
    [](float t) { return ease_out_power(t, 5) / 6; },
    [](float t) { return std::sin(t * std::numbers::pi_v<float> / 2) / 6; },
};

engine::AnimationClip pulse_clip() {
  engine::AnimationClip clip;
  clip.name = "pulse";
  clip.length = 1.2f;
  clip.loop = true;
  clip.tracks.push_back({engine::AnimatedProperty::Scale,
                         {{0.0f, {1, 1, 1}}, {0.6f, {1.08f, 1.08f, 1}}, {1.2f, {1, 1, 1}}}});
  return clip;
}

// The sector's prize as it stands on its chip: coins and gems, one line each.
void build_sector(engine::Scene& scene, engine::GameObject& wheel, int sector) {
  const float degrees = 90.0f - 45.0f * static_cast<float>(sector);  // sector i stops under the pointer
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const std::string name = "wheel_sector_" + std::to_string(sector);
  engine::Image& chip = ui::image(scene, name, wheel,
                                  {kSectorRadius * std::cos(radians), kSectorRadius * std::sin(radians), kChipSize, kChipSize},
                                  sector % 2 ? "wheel_sector_b" : "wheel_sector_a");
  chip.gameObject().transform().setLocalEulerAngles({0, 0, degrees - 90});
  const SpinWheel::Prize prize = SpinWheel::kPrizes[static_cast<std::size_t>(sector)];
  const bool both = prize.coins > 0 && prize.gems > 0;
  float y = both ? 20 : 0;
  for (const auto& [amount, icon] : {std::pair{prize.coins, "icon_coin"}, std::pair{prize.gems, "icon_gem"}}) {
    if (amount <= 0) continue;
    const std::string line = name + "_" + icon;
    ui::image(scene, line, chip.gameObject(), {-24, y, 34, 34}, icon);
    ui::text(scene, line + "_amount", chip.gameObject(), {18, y, 60, 34}, std::to_string(amount), 26).color = kInk;
    y -= 40;
  }
}

void build_claim_panel(engine::Scene& scene, engine::GameObject& canvas, SpinWheel& wheel) {
  engine::GameObject& claim = ui::image(scene, "spin_claim_panel", canvas, {0, 0, 1280, 720}, "screen_dim", kDim, true)
                                  .gameObject();
  engine::GameObject& card = ui::image(scene, "spin_claim_card", claim, {0, 0, 520, 380}, "dialog_panel").gameObject();
  ui::text(scene, "spin_claim_title", card, {0, 130, 460, 56}, "You won!", 44).color = kInk;
  engine::GameObject& coins = ui::group(scene, "spin_claim_coins", card, 0, 40);
  ui::image(scene, "spin_claim_coins_icon", coins, {-60, 0, 64, 64}, "icon_coin");
  wheel.coinsText = ui::text(scene, "spin_claim_coins_text", coins, {40, 0, 140, 60}, "", 44);
  wheel.coinsText->color = kInk;
  engine::GameObject& gems = ui::group(scene, "spin_claim_gems", card, 0, -40);
  ui::image(scene, "spin_claim_gems_icon", gems, {-60, 0, 64, 64}, "icon_gem");
  wheel.gemsText = ui::text(scene, "spin_claim_gems_text", gems, {40, 0, 140, 60}, "", 44);
  wheel.gemsText->color = kInk;
  const engine::Ref<SpinWheel> wheel_ref(wheel);
  ui::button(scene, "spin_claim_button", card, {0, -130, 220, 64}, "CLAIM", "button_green", [wheel_ref] {
    brisko_namespace::brisko::click();
    if (wheel_ref) wheel_ref->ClaimSpinClick();
  });
  claim.transform().setLocalScale({0, 0, 0});
  claim.SetActive(false);
  wheel.ClaimObj = claim;
  ui::panel(card, "spin_claim", [wheel_ref] {
    const SpinWheel::Prize prize = SpinWheel::kPrizes[3];  // coins and gems: both rows show
    if (wheel_ref) wheel_ref->ClaimSpinReward(prize.coins, prize.gems);
  });
}

}  // namespace

SpinWheel& build_spin_wheel(engine::Scene& scene, engine::GameObject& parent, ui::Box button) {
  engine::GameObject& canvas = scene.CreateObject("spin_wheel_canvas");
  canvas.AddComponent<engine::Canvas>().sortingOrder = kCanvasOrder;

  // The wheel panel: a dimmed screen, the turning wheel and the pointer above it.
  engine::GameObject& panel =
      ui::image(scene, "spin_wheel_panel", canvas, {0, 0, 1280, 720}, "screen_dim", kDim, true).gameObject();
  // On a plate of its own: the dimmed screen's own title lies at the same height.
  engine::Image& plate = ui::image(scene, "spin_wheel_title_plate", panel, {0, kTitleY, 420, 56}, "timer_pill", kTitlePlate);
  ui::text(scene, "spin_wheel_title", plate.gameObject(), {0, 0, 400, 56}, "Daily prize wheel", 40).color = kWhite;
  engine::Image& rim = ui::image(scene, "spin_wheel", panel, {0, kWheelY, kWheelSize, kWheelSize}, "wheel_rim");
  // Where the title and the wheel lie, for what checks dialogs; it draws nothing.
  engine::GameObject& content = ui::image(scene, "spin_wheel_content", panel, kContent, "").gameObject();
  auto& wheel = rim.gameObject().AddComponent<SpinWheel>();
  auto& sound = rim.gameObject().AddComponent<engine::AudioSource>();
  sound.clip = "wheel_tick";
  sound.loop = true;
  for (int sector = 0; sector < static_cast<int>(SpinWheel::kPrizes.size()); ++sector) {
    build_sector(scene, rim.gameObject(), sector);
    wheel.prize_popup.emplace_back(scene.Find("wheel_sector_" + std::to_string(sector), true));
  }
  ui::image(scene, "spin_wheel_hub", rim.gameObject(), {0, 0, kHubSize, kHubSize}, "wheel_hub");
  ui::image(scene, "spin_wheel_pointer", panel, kPointer, "wheel_pointer");
  for (auto* curve : kCurves) wheel.animationCurves.emplace_back(curve);
  panel.SetActive(false);
  const engine::Ref<SpinWheel> spun(wheel);
  ui::panel(content, "spin_wheel", [spun] {
    if (spun) spun->Spin();
  });

  build_claim_panel(scene, canvas, wheel);

  // The spin button and its countdown, on the screen's own canvas.
  const engine::Ref<SpinWheel> wheel_ref(wheel);
  engine::Button& spin = ui::button(scene, "spin_button", parent, button, "", "button_spin", [wheel_ref] {
    brisko_namespace::brisko::click();
    if (wheel_ref) wheel_ref->Spin();
  });
  ui::image(scene, "spin_button_icon", spin.gameObject(), {-button.w / 2 + button.h / 2, 0, button.h - 8, button.h - 8},
            "icon_wheel");
  ui::text(scene, "spin_button_label", spin.gameObject(), {button.h / 2, 0, button.w - button.h, button.h}, "SPIN",
           button.h * 0.45f)
      .color = kWhite;
  spin.gameObject().AddComponent<engine::Animator>().clips.push_back(pulse_clip());
  auto& timer = spin.gameObject().AddComponent<TimeHandler>();
  timer.SpinBt = spin;
  timer.timer = kCoolDownMinutes;
  engine::Image& pill =
      ui::image(scene, "spin_timer", parent, {button.x, button.y - button.h / 2 - 18, button.w * 0.8f, 30}, "timer_pill",
                {0.2f, 0.1f, 0.3f, 0.85f});
  timer.textForSpinWheelTimer = ui::text(scene, "spin_timer_text", pill.gameObject(), {0, 0, button.w * 0.8f, 30}, "", 21);
  timer.textForSpinWheelTimer->color = kWhite;
  wheel.timeHandler = timer;
  return wheel;
}

}  // namespace game
