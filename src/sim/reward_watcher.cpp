/*
 * Steps the simulated game frame by frame to wait for each button's video, press it and sit
 * through the advert. Payment is read from the button's own count of paid videos.
 */
#include "sim/reward_watcher.h"

#include "ads/rewarded_video_button.h"
#include "platform/ad_services.h"

namespace game::sim {

namespace {

// Without an ad service nothing counts as covered.
bool covered(Driver& driver) {
  const auto& ads = driver.runtime().services().ads;
  return ads && ads->covered();
}

}  // namespace

VideoRewards RewardWatcher::watch_all(double patience) {
  VideoRewards paid;
  for (RewardedVideoButton* button : driver_.scene().FindObjectsOfType<RewardedVideoButton>()) {
    // Stepping the game may destroy the button, so the ref is tested again after each wait.
    const engine::Ref<RewardedVideoButton> ref(*button);
    double waited = 0;
    for (; ref && !ref->is_Video_Loaded() && waited < patience; waited += Driver::kFrame) driver_.step(1);
    if (!ref || !ref->is_Video_Loaded()) continue;
    const int before = ref->videos_paid();
    if (!driver_.press(&ref->gameObject())) continue;
    // Both must happen before patience runs out: the advert gone and the count changed.
    for (waited = 0; ref && waited < patience && (covered(driver_) || ref->videos_paid() == before); waited += Driver::kFrame)
      driver_.step(1);
    driver_.step(2);  // a reward reported in the last frame is paid in the next
    if (!ref || ref->videos_paid() == before) continue;
    const int videos = ref->videos_paid() - before;
    paid += {videos, videos * ref->rules().coins, videos * ref->rules().gems};
  }
  return paid;
}

}  // namespace game::sim
