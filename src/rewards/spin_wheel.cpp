/*
 * Runs one spin from the button press to the payout. Spin draws the sector and the number of turns
 * and starts the cool-down; the turn routine animates the wheel, waits and opens the claim panel;
 * ClaimSpinClick adds the prize to the totals in Preferences. The sector is drawn before the wheel
 * moves and kept in itemNumber, so the animation only shows a result already decided. turning_
 * holds off a new spin until the offer is made, and claiming_ holds off a second press while the
 * claim panel closes.
 */
#include "rewards/spin_wheel.h"

#include "platform/audio_source.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "presentation/dialogs.h"
#include "rewards/achievment_and_mission_handler.h"
#include "rewards/deeds.h"
#include "state/preferences.h"
#include "state/top_bar.h"

namespace game {

engine::GameObject* SpinWheel::wheel_panel() const { return transform().parent(); }

void SpinWheel::play_sound(bool on) {
  auto* sound = GetComponent<engine::AudioSource>();
  if (!sound) return;
  if (on) {
    sound->Play();
  } else {
    sound->Stop();
  }
}

void SpinWheel::Spin() {
  const int sectors = static_cast<int>(prize_popup.size());
  if (sectors == 0 || animationCurves.empty()) {
    engine::log_warn("spin wheel: no sectors or no speed curves; the wheel does not spin");
    return;
  }
  if (turning_ || (timeHandler && timeHandler->counting())) return;  // once per cool-down
  anglePerItem = static_cast<float>(360 / sectors);
  if (engine::GameObject* panel = wheel_panel()) panel->SetActive(true);
  if (timeHandler) timeHandler->buttonPressed();
  engine::Random& random = *engine::services().random;
  randomTime = random.Range(1, 4);
  itemNumber = random.Range(0, sectors);
  // With 8 sectors each takes 45 degrees: itemNumber 3 and randomTime 2 give 135 + 720 = 855
  // degrees over 10 s, and sector 3 pays 100 coins and 2 gems.
  StartCoroutine(turn(anglePerItem * static_cast<float>(itemNumber) + static_cast<float>(randomTime) * 360.0f,
                      randomTime * kSecondsPerTurn));
  play_sound(true);
}

engine::Routine SpinWheel::turn(float target, double duration) {
  turning_ = true;
  const float start = transform().localEulerAngles().z;
  const float span = target - start;
  const auto& curve = animationCurves[static_cast<std::size_t>(
      engine::services().random->Range(0, static_cast<int>(animationCurves.size())))];
  for (double t = 0; t < duration; t += scene().deltaTime()) {
    const float turned = curve(static_cast<float>(t / duration));
    transform().setLocalEulerAngles({0, 0, start + 6.0f * span * turned});
    co_await engine::next_frame();
  }
  // The loop ends between frames, wherever the curve last put the wheel, so the drawn sector's
  // angle is set outright.
  transform().setLocalEulerAngles({0, 0, target});
  play_sound(false);
  co_await engine::wait(kClaimDelay);
  turning_ = false;
  AssignItemToUser(itemNumber);
  if (engine::GameObject* panel = wheel_panel()) panel->SetActive(false);
}

void SpinWheel::AssignItemToUser(int sector) {
  // A sector without an entry in kPrizes returns before the claim panel is opened, so that spin
  // ends with no offer.
  if (sector < 0 || sector >= static_cast<int>(kPrizes.size())) return;
  const Prize& prize = kPrizes[static_cast<std::size_t>(sector)];
  ClaimSpinReward(prize.coins, prize.gems);
}

void SpinWheel::ClaimSpinReward(int coins, int gems) {
  claimCoins = coins;
  claimGems = gems;
  const auto show_row = [](const engine::Ref<engine::Text>& text, int amount) {
    if (!text) return;
    if (engine::GameObject* row = text->transform().parent()) row->SetActive(amount > 0);
    if (amount > 0) text->text = std::to_string(amount);
  };
  show_row(coinsText, coins);
  show_row(gemsText, gems);
  if (!ClaimObj) return;
  claiming_ = false;
  ClaimObj->SetActive(true);
  grow_dialog(*ClaimObj, 2.0, engine::Ease::OutBounce);
}

void SpinWheel::ClaimSpinClick() {
  if (claiming_) return;  // the panel is already shrinking
  claiming_ = true;
  // The totals and both counters read the amounts, so all four lines must come before the zeroing;
  // the counters grow by coins and gems, not by claims.
  Preferences::total_coins += claimCoins;
  Preferences::total_gems += claimGems;
  deeds::count(AchievmentAndMissionHandler::presence_Reward, claimCoins);
  deeds::count(AchievmentAndMissionHandler::Lucky_Chef, claimGems);
  claimCoins = 0;  // paid: a later press pays nothing
  claimGems = 0;
  if (TopBar* bar = scene().FindObjectOfType<TopBar>()) bar->Update_UI();
  if (ClaimObj) {
    // A press can come while the panel is still growing; without the cancel two tweens would drive
    // its scale.
    scene().tweens().cancel(*ClaimObj, engine::TweenProperty::Scale);
    // The wheel may be gone when the shrink ends, so the callback checks a Ref instead of using
    // `this`.
    const engine::Ref<SpinWheel> self(*this);
    close_dialog(*ClaimObj, 0.5, engine::Ease::Linear).on_complete([self] {
      if (self) self->claiming_ = false;
    });
  }
  if (engine::GameObject* panel = wheel_panel()) panel->SetActive(false);
}

}  // namespace game
