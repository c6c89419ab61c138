#pragma once
// The advert requests of the game: banners, interstitials and videos. It holds the ad
// identifiers and forwards every request to the controller (`AdsManager`, on the same
// process-wide object). Nothing waits for an advert: a request shows what is ready or does
// nothing.
#include <string>

#include "platform/component.h"

namespace game {

class BriskoAds : public engine::Component {
 public:
  ENGINE_COMPONENT(BriskoAds)
  enum class BannerPosition { TopSmart, BottomSmart, TopLeft, TopCcenter, TopRight, BottomLeft, BottomRight, BottomCenter };

  static inline BriskoAds* instance = nullptr;

  // Filled from the scene-set fields below when the controller starts.
  static inline std::string app_id, banner_id, interstatial_id, rewarded_id;
  static inline std::string second_banner_id, second_interstatial_id, second_rewarded_id;
  static inline std::string video_ad_id;

  // Set in the scene (from the settings of the build).
  std::string Android_app_id, Android_banner_id, Android_interstatial_id, Android_rewarded_id;
  std::string Android_second_banner_id, Android_second_interstatial_id, Android_second_rewarded_id;
  std::string Android_video_ad_id;

  void Awake() override;
  void OnDestroy() override;

  void ShowBanner(BannerPosition pos);
  void Hide_Banner();
  void Default_Hide_Banner();
  void Show_Interstatial();
  void Show_Rewarded_Video();
  void Show_Mediation_Banner(BannerPosition pos);
  void Show_Mediation_Interstatial();
  void Show_video_Ad();
};

}  // namespace game
