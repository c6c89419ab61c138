/*
 * Runs up to three advert sources side by side behind one button. Start subscribes to them and
 * asks for the first videos, Update polls readiness, and a press goes to ShowAd, which prefers the
 * mediation video, then the button's own second-network one, then the placement. The id of each
 * show is kept and compared with the id in later events, because the mediation and placement units
 * are shared with other buttons. Rewards from all sources end in pay(), and each source has one
 * slot for its delayed load, so a newer request replaces the waiting one.
 */
#include "ads/rewarded_video_button.h"

#include <algorithm>

#include "ads/ads_manager.h"
#include "ads/brisko_ads.h"
#include "ads/delayed_ad_call.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "state/preferences.h"
#include "worlds/world_facts.h"

namespace game {

using engine::AdEvent;
using engine::AdEventType;
using engine::AdUnit;

void RewardedVideoButton::Start() {
  if (engine::AdNetwork* net = AdsManager::mediation()) {
    rewardBasedVideo = net->Shared(AdsManager::kSharedRewardedVideo, engine::AdFormat::RewardedVideo);
    // Subscribed before the first load is asked for, so that an early failure still reaches the
    // retry.
    mediation_events_ = rewardBasedVideo->Subscribe([this](const AdEvent& e) { on_mediation(e); });
  }
  RequestRewardBasedVideo();
  if (rules_.loads_second_network_video) Load_Second_RewardedVideo();
  if (engine::AdNetwork* net = AdsManager::video()) {
    videoPlacement = net->Shared(placementId, engine::AdFormat::RewardedVideo);
    placement_events_ = videoPlacement->Subscribe([this](const AdEvent& e) { on_placement(e); });
    load_placement();
  }
  myButton = GetComponent<engine::Button>();
  if (myButton) {
    // The listener keeps a checked `Ref` instead of `this`, so a press after this component is
    // gone does nothing.
    const engine::Ref<RewardedVideoButton> self(*this);
    myButton->AddListener([self] {
      if (self) self->ShowAd();
    });
  }
}

void RewardedVideoButton::Update() {
  if (myButton) {
    // Polled each frame, because another button can use up a shared video at any time.
    const bool ready = is_Video_Loaded();
    myButton->interactable = ready;
    if (auto* image = myButton->GetComponent<engine::Image>()) image->color = {1, 1, 1, ready ? 1.0f : kGreyedOpacity};
  }
  if (primary_reward) {
    // Cleared before paying, so one reward gives one payment. The request below shares its slot
    // with the one queued on Closed; whichever comes later restarts the wait.
    primary_reward = false;
    pay();
    later(mediation_request_, rules_.request_after_reward_seconds, &RewardedVideoButton::RequestRewardBasedVideo);
  }
}

void RewardedVideoButton::OnDestroy() {
  // The handlers capture `this`, so the subscriptions go first. Only the second-network videos are
  // disposed; the other two units are shared objects that other buttons may still use.
  mediation_events_.reset();
  placement_events_.reset();
  second_events_.reset();
  if (rewardedVideoAd) rewardedVideoAd->Dispose();
  for (auto& [unit, events] : second_on_screen_) unit->Dispose();
  second_on_screen_.clear();
}

bool RewardedVideoButton::is_Video_Loaded() const {
  // For the second network, readiness is the flag that on_second keeps, not a question to the
  // unit.
  return (rewardBasedVideo && rewardBasedVideo->IsLoaded()) || (videoPlacement && videoPlacement->IsLoaded()) ||
         isLoaded;
}

void RewardedVideoButton::ShowAd() {
  if (rewardBasedVideo && rewardBasedVideo->IsLoaded()) {
    mediation_show_ = rewardBasedVideo->Show();
    // Each show starts unpaid; on_mediation sets this at the first reward, so a repeated reward
    // event for the same show pays nothing.
    mediation_paid_ = false;
  } else if (rewardedVideoAd && isLoaded) {
    Show_Second_RewardedVideo();
  } else if (videoPlacement && videoPlacement->IsLoaded()) {
    WaitForAd();
  }
}

void RewardedVideoButton::later(engine::RoutineHandle& slot, double seconds, Action action, bool needs_internet) {
  ads::later(*this, slot, seconds, action, needs_internet);
}

// A failed load is asked again only while the internet is reachable, now and when it is due.
void RewardedVideoButton::retry(engine::RoutineHandle& slot, Action action) {
  // When the internet is already unreachable nothing is queued, and the slot keeps whatever call
  // it held.
  if (AdsManager::InternetReachable()) later(slot, kRetrySeconds, action, true);
}

// With (false, true) the list is WorldSelection plus the maps that have `rewards_redraw_top_bar`
// set; with (true, false) it is UpgradeScene, WorldSelection and the map of each registered world.
std::vector<std::string> screens_with_top_bar(bool with_shop_screen, bool coin_videos_only) {
  std::vector<std::string> scenes;
  if (with_shop_screen) scenes.emplace_back("UpgradeScene");
  scenes.emplace_back("WorldSelection");
  for (const WorldFacts* world : all_worlds())
    if (!coin_videos_only || world->map.rewards_redraw_top_bar) scenes.emplace_back(world->level_map);
  return scenes;
}

void RewardedVideoButton::pay() {
  if (rules_.coins) Preferences::total_coins += rules_.coins;
  if (rules_.gems) Preferences::total_gems += rules_.gems;
  ++videos_paid_;
  engine::log_info("reward video: paid {} coins and {} gems", rules_.coins, rules_.gems);
  // Comes after the totals have changed, so the redraw can show the new amounts.
  refresh_top_bar();
}

void RewardedVideoButton::refresh_top_bar() {
  const std::string& name = scene().name();
  // On a scene that is not listed the reward is still paid; only the redraw is left out.
  if (std::find(rules_.refreshed_scenes.begin(), rules_.refreshed_scenes.end(), name) == rules_.refreshed_scenes.end())
    return;
  if (TopBar* bar = scene().FindObjectOfType<TopBar>()) bar->Update_UI();
}

// ---------------------------------------------------------------------------------------
// Mediation network: the shared rewarded video

void RewardedVideoButton::RequestRewardBasedVideo() {
  // The object is shared by every button: one load at a time, none while it shows.
  if (!rewardBasedVideo || rewardBasedVideo->state() != AdUnit::State::Idle) return;
  engine::AdRequest request;
  request.child_directed = true;
  rewardBasedVideo->Load(request, BriskoAds::rewarded_id);
}

void RewardedVideoButton::on_mediation(const AdEvent& event) {
  // Zero means that no show of this button is open. If its own show has id 7, a reward event with
  // id 8 belongs to another button and is not paid here.
  const bool mine = mediation_show_ != 0 && event.show_id == mediation_show_;
  switch (event.type) {
    case AdEventType::FailedToLoad:
      retry(mediation_request_, &RewardedVideoButton::RequestRewardBasedVideo);
      break;
    case AdEventType::Rewarded:
      if (mine && !mediation_paid_) {
        mediation_paid_ = true;
        primary_reward = true;  // paid in the next frame update
      }
      break;
    case AdEventType::Closed:
      if (mine) mediation_show_ = 0;
      // Skipped or paid, and whoever showed it (that button may be gone), the next video
      // loads once this one is off the screen.
      later(mediation_request_, rules_.request_after_reward_seconds, &RewardedVideoButton::RequestRewardBasedVideo);
      break;
    default: break;
  }
}

// ---------------------------------------------------------------------------------------
// Second network: this button's own video

void RewardedVideoButton::Load_Second_RewardedVideo() {
  engine::AdNetwork* net = AdsManager::second();
  if (!net) return;
  if (rewardedVideoAd) {
    // One still on screen keeps its handlers until it closes.
    if (rewardedVideoAd->IsShowing()) {
      // The subscription moves along with the unit, so its Impression can still pay and its Closed
      // can still dispose of it after the field holds a new video.
      second_on_screen_.emplace_back(rewardedVideoAd, std::move(second_events_));
    } else {
      rewardedVideoAd->Dispose();
    }
  }
  second_events_.reset();
  rewardedVideoAd = net->CreateRewardedVideo(BriskoAds::second_rewarded_id);
  isLoaded = false;
  // Weak, so that the handler does not keep its own unit alive; it also tells on_second which
  // video an event came from.
  const std::weak_ptr<AdUnit> source = rewardedVideoAd;
  second_events_ = rewardedVideoAd->Subscribe([this, source](const AdEvent& e) { on_second(source.lock(), e); });
  rewardedVideoAd->Load();
}

void RewardedVideoButton::Show_Second_RewardedVideo() {
  if (!rewardedVideoAd || !isLoaded) return;
  second_show_ = rewardedVideoAd->Show();
  // Cleared at once, so the playing video is not offered again. The reload is queued for 5 s; an
  // impression that pays before then replaces it with one 2 s later.
  isLoaded = false;
  later(second_request_, kSecondNetworkReloadAfterShowSeconds, &RewardedVideoButton::Load_Second_RewardedVideo);
}

void RewardedVideoButton::on_second(const std::shared_ptr<AdUnit>& source, const AdEvent& event) {
  if (!source) return;
  switch (event.type) {
    case AdEventType::Loaded:
      // A late event from an older video must not mark the new one as ready.
      if (source == rewardedVideoAd) isLoaded = true;
      break;
    case AdEventType::FailedToLoad:
      retry(second_request_, &RewardedVideoButton::Load_Second_RewardedVideo);
      break;
    case AdEventType::Impression:
      // This network's video pays when it starts, once per show.
      if (second_show_ == 0 || event.show_id != second_show_) break;
      second_show_ = 0;
      pay();
      later(second_request_, kSecondNetworkReloadAfterRewardSeconds, &RewardedVideoButton::Load_Second_RewardedVideo);
      break;
    case AdEventType::Closed:
      // The video that closed goes, not whichever one the field holds by now.
      source->Dispose();
      std::erase_if(second_on_screen_, [&](const auto& kept) { return kept.first == source; });
      break;
    default: break;
  }
}

// ---------------------------------------------------------------------------------------
// Video network: the "rewardedVideo" placement

void RewardedVideoButton::load_placement() {
  // A load or show already under way, perhaps started by another button, is left alone.
  if (videoPlacement && videoPlacement->state() == AdUnit::State::Idle) videoPlacement->Load();
}

void RewardedVideoButton::WaitForAd() {
  // Shows the placement at once and keeps the id of the show, by which on_placement recognises its
  // close.
  if (videoPlacement && videoPlacement->IsLoaded()) placement_show_ = videoPlacement->Show();
}

void RewardedVideoButton::on_placement(const AdEvent& event) {
  if (event.type == AdEventType::FailedToLoad) retry(placement_request_, &RewardedVideoButton::load_placement);
  // This network's reward is decided at the close, from the result in the event. Clearing the id
  // before paying makes a repeated close count for nothing.
  if (event.type != AdEventType::Closed || placement_show_ == 0 || event.show_id != placement_show_) return;
  placement_show_ = 0;
  AdFinished(event.result);
  later(placement_request_, rules_.request_after_reward_seconds, &RewardedVideoButton::load_placement);
}

void RewardedVideoButton::AdFinished(engine::AdShowResult result) {
  if (result == engine::AdShowResult::Finished) pay();  // skipped or failed videos pay nothing
}

}  // namespace game
