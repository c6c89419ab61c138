#pragma once
// A button that offers a video advert for a fixed reward. It keeps a video ready from up to
// three networks (the mediation network's shared rewarded video, its own second-network
// video, the video network's "rewardedVideo" placement), greys its button while none is ready,
// shows the first ready one when pressed, pays when the network reports the reward, redraws
// the screen's coin and gem read-out and loads the next video. A failed load is retried after
// 5 s, only while the internet is reachable, both when it fails and when the retry comes due.
//
// Only the button whose press showed a video is paid for it, once; the shared video's events
// for other buttons' shows are ignored. A destroyed button unsubscribes and its delayed calls
// die with it.
#include <memory>
#include <string>
#include <vector>

#include "platform/ad_network.h"
#include "platform/button.h"
#include "platform/component.h"
#include "state/top_bar.h"

namespace game {

// What differs between the reward buttons.
struct RewardRules {
  int coins = 0;
  int gems = 0;
  bool loads_second_network_video = true;
  double request_after_reward_seconds = 1.0;  // next mediation request after a shown video
  std::vector<std::string> refreshed_scenes;  // scenes whose top bar a reward redraws
};

// The shop's own screen and the world-selection screen, followed by the level maps of the
// registered worlds (with `coin_videos_only`, those whose top bar rewards redraw).
std::vector<std::string> screens_with_top_bar(bool with_shop_screen, bool coin_videos_only);

class RewardedVideoButton : public engine::Component {
 public:
  std::shared_ptr<engine::AdUnit> rewardBasedVideo;  // the mediation network's shared object
  engine::Ref<engine::Button> myButton;
  std::string placementId = "rewardedVideo";
  bool primary_reward = false;                       // a mediation reward waits to be paid
  std::shared_ptr<engine::AdUnit> rewardedVideoAd;   // this button's second-network video
  bool isLoaded = false;                             // that video is ready
  std::shared_ptr<engine::AdUnit> videoPlacement;    // the video network's placement

  static constexpr float kGreyedOpacity = 0.6f;
  // Every failed load is asked again after this, and only while the internet is reachable.
  static constexpr double kRetrySeconds = 5.0;
  static constexpr double kSecondNetworkReloadAfterShowSeconds = 5.0;
  static constexpr double kSecondNetworkReloadAfterRewardSeconds = 2.0;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ShowAd();
  bool is_Video_Loaded() const;
  void RequestRewardBasedVideo();
  void Load_Second_RewardedVideo();
  void Show_Second_RewardedVideo();
  void WaitForAd();
  void AdFinished(engine::AdShowResult result);

  const RewardRules& rules() const { return rules_; }
  // Rewards this button has paid since it started (for tools).
  int videos_paid() const { return videos_paid_; }

 protected:
  explicit RewardedVideoButton(RewardRules rules) : rules_(std::move(rules)) {}
  // Redraws the read-out of the current scene, if this button's rules list it.
  virtual void refresh_top_bar();

 private:
  using Action = void (RewardedVideoButton::*)();
  void pay();
  // A delayed call (ads/delayed_ad_call.h); a retry needs the internet when it comes due.
  void later(engine::RoutineHandle& slot, double seconds, Action action, bool needs_internet = false);
  void retry(engine::RoutineHandle& slot, Action action);
  void on_mediation(const engine::AdEvent& event);
  void on_second(const std::shared_ptr<engine::AdUnit>& source, const engine::AdEvent& event);
  void on_placement(const engine::AdEvent& event);
  void load_placement();

  RewardRules rules_;
  engine::AdSubscription mediation_events_, second_events_, placement_events_;
  std::vector<std::pair<std::shared_ptr<engine::AdUnit>, engine::AdSubscription>> second_on_screen_;
  std::uint64_t mediation_show_ = 0;  // the shared video is showing for this button
  std::uint64_t placement_show_ = 0;
  std::uint64_t second_show_ = 0;
  bool mediation_paid_ = false;
  engine::RoutineHandle mediation_request_, second_request_, placement_request_;
  int videos_paid_ = 0;
};

}  // namespace game
