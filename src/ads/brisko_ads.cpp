/*
 * Passes the game's advert requests on to the one `AdsManager`, which does the showing. Awake
 * copies the scene's identifiers into static strings, where the reward buttons read their unit
 * ids, so it has to run before they ask for a video. Each request looks the controller up afresh;
 * without one it logs a line and does nothing.
 */
#include "ads/brisko_ads.h"

#include "ads/ads_manager.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace game {

namespace {

AdsManager* controller() {
  if (!AdsManager::instance) engine::log_info("ads: no ad controller in this run; request ignored");
  return AdsManager::instance;
}

}  // namespace

void BriskoAds::Awake() {
  // A second copy leaves before the assignments below, so the identifiers of the first stay in
  // force.
  if (instance && instance != this) {
    scene().Destroy(gameObject());  // one per run
    return;
  }
  instance = this;
  scene().DontDestroyOnLoad(gameObject());
  app_id = Android_app_id;
  banner_id = Android_banner_id;
  interstatial_id = Android_interstatial_id;
  rewarded_id = Android_rewarded_id;
  second_banner_id = Android_second_banner_id;
  second_interstatial_id = Android_second_interstatial_id;
  second_rewarded_id = Android_second_rewarded_id;
  video_ad_id = Android_video_ad_id;
}

void BriskoAds::OnDestroy() {
  // A duplicate turned away in Awake must not clear the pointer to the surviving object.
  if (instance == this) instance = nullptr;
}

void BriskoAds::ShowBanner(BannerPosition pos) {
  AdsManager* ads = controller();
  if (!ads) return;
  // Hidden before the position is looked at, so a value outside the switch still takes the second
  // banner down.
  ads->Hide_Second_Banner();
  switch (pos) {
    case BannerPosition::TopSmart: ads->Banner_Top_Smart(); break;
    case BannerPosition::BottomSmart: ads->Banner_Bottom_Smart(); break;
    case BannerPosition::TopLeft: ads->Banner_Top_Left(); break;
    case BannerPosition::TopCcenter: ads->Banner_Top_Center(); break;
    case BannerPosition::TopRight: ads->Banner_Top_Right(); break;
    case BannerPosition::BottomLeft: ads->Banner_Bottom_Left(); break;
    case BannerPosition::BottomRight: ads->Banner_Bottom_Right(); break;
    case BannerPosition::BottomCenter: ads->Banner_Bottom_Center(); break;
    default: engine::log_info("Default Banner"); break;
  }
}

void BriskoAds::Hide_Banner() {
  if (AdsManager* ads = controller()) ads->Hide_Banner();
}

void BriskoAds::Default_Hide_Banner() {
  if (AdsManager* ads = controller()) {
    ads->Hide_Second_Banner();
    ads->Hide_Banner();
  }
}

void BriskoAds::Show_Interstatial() {
  if (AdsManager* ads = controller()) ads->Show_Primary_Interstatial();
}

void BriskoAds::Show_Rewarded_Video() {
  if (AdsManager* ads = controller()) ads->Show_Rewarded_Video();
}

void BriskoAds::Show_Mediation_Banner(BannerPosition pos) {
  AdsManager* ads = controller();
  if (!ads) return;
  // The mirror of ShowBanner. Only the two smart positions have a mediation banner: TopLeft, for
  // one, hides the primary banner and just logs.
  ads->Hide_Banner();
  switch (pos) {
    case BannerPosition::TopSmart: ads->ShowMediationBanner_Top(); break;
    case BannerPosition::BottomSmart: ads->ShowMediationBanner_Bottom(); break;
    default: engine::log_info("Default Mediation Banner"); break;
  }
}

void BriskoAds::Show_Mediation_Interstatial() {
  if (AdsManager* ads = controller()) ads->ShowMediationInterstatial();
}

void BriskoAds::Show_video_Ad() {
  if (AdsManager* ads = controller()) ads->Show_Video_Ad();
}

}  // namespace game
