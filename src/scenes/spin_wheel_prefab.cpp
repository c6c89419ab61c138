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
constexpr float kHubSize = 96;
constexpr float kTitleY = 250;
// At 100 % text and at 150 % (`ui::TextSize`): at large text the wheel and its chips are
// larger for the larger prizes, lower under a larger title.
struct WheelLayout {
  explicit WheelLayout(const engine::Scene& scene) : size(scene) {}
  ui::TextSize size;
  float wheel() const { return size(440, 500); }
  float wheel_y() const { return size(-50, -90); }
  float sector_radius() const { return size(140, 165); }
  float chip() const { return size(100, 120); }
  ui::Box pointer() const { return {0, wheel_y() + wheel() / 2 + 12, 60, 70}; }
  ui::Box title_plate() const { return {0, size(kTitleY, 244), size(420, 560), size(56, 72)}; }
  ui::Box content() const { return {0, size(-15, -30), 600, size(580, 620)}; }
};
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
  const WheelLayout at(scene);
  const float degrees = 90.0f - 45.0f * static_cast<float>(sector);  // sector i stops under the pointer
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const std::string name = "wheel_sector_" + std::to_string(sector);
  const float r = at.sector_radius(), chip_size = at.chip();
  engine::Image& chip = ui::image(scene, name, wheel, {r * std::cos(radians), r * std::sin(radians), chip_size, chip_size},
                                  sector % 2 ? "wheel_sector_b" : "wheel_sector_a");
  chip.gameObject().transform().setLocalEulerAngles({0, 0, degrees - 90});
  const SpinWheel::Prize prize = SpinWheel::kPrizes[static_cast<std::size_t>(sector)];
  const bool both = prize.coins > 0 && prize.gems > 0;
  const float row = at.size(20, 24);
  float y = both ? row : 0;
  for (const auto& [amount, icon] : {std::pair{prize.coins, "icon_coin"}, std::pair{prize.gems, "icon_gem"}}) {
    if (amount <= 0) continue;
    const std::string line = name + "_" + icon;
    ui::image(scene, line, chip.gameObject(), {at.size(-24, -32), y, 34, 34}, icon);
    engine::Text& text =
        ui::text(scene, line + "_amount", chip.gameObject(), {at.size(18, 20), y, at.size(60, 74), 34}, std::to_string(amount), 26);
    text.color = kInk;
    text.size.y = at.size(34, 46);  // rows apart on the chip
    y -= 2 * row;
  }
}

void build_claim_panel(engine::Scene& scene, engine::GameObject& canvas, SpinWheel& wheel) {
  engine::GameObject& claim = ui::image(scene, "spin_claim_panel", canvas, {0, 0, 1280, 720}, "screen_dim", kDim, true)
                                  .gameObject();
  const ui::TextSize size(scene);
  engine::GameObject& card =
      ui::image(scene, "spin_claim_card", claim, {0, 0, size(520, 560), size(380, 440)}, "dialog_panel").gameObject();
  ui::text(scene, "spin_claim_title", card, {0, size(130, 160), 460, 56}, "You won!", 44).color = kInk;
  const float amount_x = size(40, 50), amount_w = size(140, 170);
  engine::GameObject& coins = ui::group(scene, "spin_claim_coins", card, 0, size(40, 70));
  ui::image(scene, "spin_claim_coins_icon", coins, {-60, 0, 64, 64}, "icon_coin");
  wheel.coinsText = ui::text(scene, "spin_claim_coins_text", coins, {amount_x, 0, amount_w, 60}, "", 44);
  wheel.coinsText->color = kInk;
  engine::GameObject& gems = ui::group(scene, "spin_claim_gems", card, 0, size(-40, -15));
  ui::image(scene, "spin_claim_gems_icon", gems, {-60, 0, 64, 64}, "icon_gem");
  wheel.gemsText = ui::text(scene, "spin_claim_gems_text", gems, {amount_x, 0, amount_w, 60}, "", 44);
  wheel.gemsText->color = kInk;
  const engine::Ref<SpinWheel> wheel_ref(wheel);
  ui::button(scene, "spin_claim_button", card, {0, size(-130, -150), 220, 64}, "CLAIM", "button_green", [wheel_ref] {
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
  const WheelLayout at(scene);
  const ui::Box plate_box = at.title_plate();
  engine::Image& plate = ui::image(scene, "spin_wheel_title_plate", panel, plate_box, "timer_pill", kTitlePlate);
  engine::Text& title = ui::text(scene, "spin_wheel_title", plate.gameObject(), {0, 0, plate_box.w - 20, 56}, "Daily prize wheel", 40);
  title.color = kWhite;
  title.size.y = plate_box.h;  // on its plate
  engine::Image& rim = ui::image(scene, "spin_wheel", panel, {0, at.wheel_y(), at.wheel(), at.wheel()}, "wheel_rim");
  // Where the title and the wheel lie, for what checks dialogs; it draws nothing.
  engine::GameObject& content = ui::image(scene, "spin_wheel_content", panel, at.content(), "").gameObject();
  auto& wheel = rim.gameObject().AddComponent<SpinWheel>();
  auto& sound = rim.gameObject().AddComponent<engine::AudioSource>();
  sound.clip = "wheel_tick";
  sound.loop = true;
  for (int sector = 0; sector < static_cast<int>(SpinWheel::kPrizes.size()); ++sector) {
    build_sector(scene, rim.gameObject(), sector);
    wheel.prize_popup.emplace_back(scene.Find("wheel_sector_" + std::to_string(sector), true));
  }
  ui::image(scene, "spin_wheel_hub", rim.gameObject(), {0, 0, kHubSize, kHubSize}, "wheel_hub");
  ui::image(scene, "spin_wheel_pointer", panel, at.pointer(), "wheel_pointer");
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
  // Right under the button, down to the window's edge at large text.
  const ui::TextSize size(scene);
  const float pill_h = size(30, 38);
  engine::Image& pill = ui::image(scene, "spin_timer", parent,
                                  {button.x, button.y - button.h / 2 - size(18, 20), button.w * size(0.8f, 0.9f), pill_h},
                                  "timer_pill", {0.2f, 0.1f, 0.3f, 0.85f});
  timer.textForSpinWheelTimer =
      ui::text(scene, "spin_timer_text", pill.gameObject(), {0, 0, pill.size.x - 8, pill_h}, "", 21);
  timer.textForSpinWheelTimer->size.y = pill_h;
  timer.textForSpinWheelTimer->color = kWhite;
  wheel.timeHandler = timer;
  return wheel;
}

}  // namespace game
