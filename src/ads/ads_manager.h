#pragma once
// The ad controller: owns the advert objects of the three networks, loads them, handles their
// events and retries, and runs the interstitial waterfall (mediation network, then the second
// network, then the video network). Process-wide, on the same object as `BriskoAds`.
//
// Retries wait 5 s and happen only while the internet is reachable, so an offline game never
// spins; each new banner or interstitial replaces the previous one, which is disposed first.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ad_network.h"
#include "platform/component.h"

namespace game {

class AdsManager : public engine::Component {
 public:
  ENGINE_COMPONENT(AdsManager)
  enum class AdPosition { Top, Bottom };

  static inline AdsManager* instance = nullptr;

  std::shared_ptr<engine::AdUnit> bannerView;        // the current mediation banner
  std::shared_ptr<engine::AdUnit> interstitial;      // the current mediation interstitial
  std::shared_ptr<engine::AdUnit> rewardBasedVideo;  // the mediation network's shared rewarded video
  std::shared_ptr<engine::AdUnit> adView;            // the current second-network banner
  AdPosition currentAdViewPosition = AdPosition::Bottom;
  std::shared_ptr<engine::AdUnit> interstitialAd;    // the current second-network interstitial
  bool isLoaded = false;                             // that interstitial is ready to show
  bool didClose = false;                             // that interstitial was closed by the player
  std::string placementId = "video";                 // video-network placement for interstitials
  std::shared_ptr<engine::AdUnit> videoPlacement;

  // The key of the mediation network's one rewarded-video object, shared with the reward buttons.
  static constexpr const char* kSharedRewardedVideo = "rewarded_video";
  static constexpr double kRetrySeconds = 5.0;
  static constexpr double kReloadAfterShowSeconds = 1.0;

  void Awake() override;
  void OnDestroy() override;

  void Load_Interstitial();
  void Show_Primary_Interstatial();
  void Second_LoadInterstitial();
  void Second_ShowInterstitial();
  void Banner_Default();
  void Banner_Top_Smart();
  void Banner_Bottom_Smart();
  void Banner_Top_Left();
  void Banner_Top_Right();
  void Banner_Top_Center();
  void Banner_Bottom_Left();
  void Banner_Bottom_Center();
  void Banner_Bottom_Right();
  void Hide_Banner();
  void Second_Banner_Top();
  void Second_Banner_Bottom();
  void ShowMediationBanner_Top();
  void ShowMediationBanner_Bottom();
  void Hide_Second_Banner();
  void Load_RewardBasedVideo();
  void Show_Rewarded_Video();
  bool is_reward_loaded() const;
  void Show_Video_Ad();
  void ShowAdWhenReady();
  void ShowMediationInterstatial();

  // The networks in their roles; null when the role is switched off.
  static engine::AdNetwork* mediation();
  static engine::AdNetwork* second();
  static engine::AdNetwork* video();
  static bool InternetReachable();

 private:
  using Action = void (AdsManager::*)();
  void start_up();
  void retire(std::shared_ptr<engine::AdUnit>& unit, std::function<void()> on_closed = {});
  // A delayed call (ads/delayed_ad_call.h); a retry needs the internet when it comes due.
  void later(engine::RoutineHandle& slot, double seconds, Action action, bool needs_internet = false);
  void create_banner(engine::BannerSize size, engine::BannerAnchor anchor);
  void create_second_banner(AdPosition position);
  void load_video_placement();
  void on_interstitial(const engine::AdEvent& event);
  void on_second_interstitial(const std::weak_ptr<engine::AdUnit>& source, const engine::AdEvent& event);
  void on_rewarded_video(const engine::AdEvent& event);
  void on_video_placement(const engine::AdEvent& event);
  void on_second_banner(const std::weak_ptr<engine::AdUnit>& source, const engine::AdEvent& event);

  engine::AdSubscription interstitial_events_, second_interstitial_events_, rewarded_events_, video_events_;
  engine::AdSubscription banner_events_, second_banner_events_;
  engine::RoutineHandle interstitial_retry_, second_interstitial_retry_, rewarded_retry_, video_retry_;
  struct OnScreen {
    std::shared_ptr<engine::AdUnit> unit;
    engine::AdSubscription closed;
  };
  std::vector<OnScreen> on_screen_;         // replaced adverts still showing
  bool own_rewarded_load_ = false;          // the pending shared load was started here
  std::uint64_t own_rewarded_show_ = 0;     // the shared video is showing for Show_Rewarded_Video
};

}  // namespace game
