/*
 * Redraws one achievement card from the preference store and pays its reward. updateAchievments
 * reads the claimed mark and the counter, compares the counter with the target, and sets texts,
 * bar and button from the result. It also sets isReadyToClaim, which clickOnClaimButton requires
 * before paying. The payment stores the mark and runs the same refresh, which gives the card its
 * claimed look and has the manager reorder the list.
 */
#include "rewards/achievment.h"

#include <algorithm>
#include <cmath>
#include <spdlog/fmt/fmt.h>

#include "platform/audio_source.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "rewards/achievment_and_mission_manager.h"
#include "state/preferences.h"
#include "state/top_bar.h"

namespace game {

namespace {

// Dereferenced without a check, so the preference store must exist before a card is refreshed or
// claimed.
engine::PreferenceStore& prefs() { return *engine::services().prefs; }

// The shortest form of a number: 40, 2.5.
std::string shortest(float value) { return fmt::format("{}", value); }

void set_text(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->text = value;
}

}  // namespace

const std::string& Achievment::key() const {
  static const std::string none;
  return nameAndDiscription.empty() ? none : nameAndDiscription[0];
}

void Achievment::set_claim_button(bool shown) {
  if (claimButton) claimButton->SetActive(shown);
}

void Achievment::updateAchievments() {
  // A missing mark reads as unclaimed. This branch only turns isClaimed on; without a mark the
  // field keeps the value it had.
  if (prefs().GetString(kClaimedPrefix + key(), "") == "True") {
    isClaimed = true;
    isReadyToClaim = false;
    set_claim_button(false);
  }
  set_text(nameOfAcievmentOrMission, key());
  if (nameAndDiscription.size() > 1) set_text(discription, nameAndDiscription[1]);
  // With the local flag set, currentStatus is left as it stands and the stored counter is not
  // read.
  if (!isuseLocalforcurrentStatus) currentStatus = static_cast<float>(prefs().GetInt(key(), 0));
  if (!isClaimed && gemsAndCoindReward.size() > 1) {
    set_text(gemsAndCoindReward[0], std::to_string(gemsReward));
    set_text(gemsAndCoindReward[1], std::to_string(coinsReward));
  }
  if (claimedMark) claimedMark->SetActive(isClaimed);
  if (rewardRow) rewardRow->SetActive(!isClaimed);
  if (currentStatus >= total) {
    if (!isClaimed) {
      isReadyToClaim = true;
      set_claim_button(true);
      // isReadyToClaim has to be set before this call, because the manager lifts only cards that
      // carry it.
      if (achievmentAnMissionManager) achievmentAnMissionManager->pushUpCompletedAchiements();
    }
    set_text(statusText, shortest(total) + "/" + shortest(total));  // never more than the target
  } else {
    set_claim_button(false);
    set_text(statusText, shortest(currentStatus) + "/" + shortest(total));
  }
  // A target of 0 (or less) is reached at once: a full bar, never a division by zero.
  if (filler) filler->fillAmount = total > 0 ? std::clamp(currentStatus / total, 0.0f, 1.0f) : 1.0f;
  if (achievmentAnMissionManager) achievmentAnMissionManager->pushDownCompletedAchiements();
}

void Achievment::clickOnClaimButton() {
  if (isClaimed || !isReadyToClaim) return;  // a card pays once
  set_claim_button(false);
  // Must come before the refresh below, which reads the mark back, sets isClaimed and clears
  // isReadyToClaim; the test at the top then stops a second payment.
  prefs().SetString(kClaimedPrefix + key(), "True");
  Preferences::total_coins += coinsReward;
  Preferences::total_gems += gemsReward;
  if (achievmentAnMissionManager) achievmentAnMissionManager->showReward();
  updateAchievments();
  if (engine::GameObject* sound = scene().Find("power_up_1"))
    if (auto* source = sound->GetComponent<engine::AudioSource>()) source->Play();
  // Done in whatever scene holds a top bar, while showReward redraws it only on maps whose facts
  // ask for that.
  if (TopBar* bar = scene().FindObjectOfType<TopBar>()) bar->Update_UI();
}

}  // namespace game
