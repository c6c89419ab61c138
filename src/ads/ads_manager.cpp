/*
 * Loads, shows and replaces adverts from three networks, which are looked up through the running
 * engine's services. Waking the first controller initializes the networks and starts the first
 * loads; from then on each unit's events come back to a handler here, which logs them and may
 * schedule another load through later. Showing an interstitial also leads to a fresh load, by
 * timer or by its Closed event. Units made for this class are disposed when replaced, except that
 * an interstitial still on screen is parked in on_screen_ until it closes. The rewarded video and
 * the video placement are shared objects, so they are loaded again instead of replaced.
 */
#include "ads/ads_manager.h"

#include "ads/brisko_ads.h"
#include "ads/delayed_ad_call.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/scene.h"

namespace game {

using engine::AdEvent;
using engine::AdEventType;
using engine::AdUnit;
using engine::BannerAnchor;
using engine::BannerSize;

namespace {

// Looked up on each call and never cached. Null when no runtime is current or it has no advert
// service, so the role getters below check it before use.
engine::AdServices* ad_services() {
  engine::Runtime* runtime = engine::Runtime::current();
  return runtime ? runtime->services().ads.get() : nullptr;
}

void log_event(const char* what, const AdEvent& event) {
  engine::log_info("ads: {}: {}{}{}", what, engine::to_string(event.type), event.message.empty() ? "" : ": ",
                   event.message);
}

// Dispose is called explicitly because dropping this reference need not destroy the unit: another
// shared_ptr may still hold it. Taking the pointer by reference leaves the caller's field empty,
// so its null checks then treat the advert as gone.
void dispose(std::shared_ptr<AdUnit>& unit) {
  if (unit) unit->Dispose();
  unit.reset();
}

}  // namespace

engine::AdNetwork* AdsManager::mediation() {
  auto* ads = ad_services();
  return ads ? ads->mediation() : nullptr;
}

engine::AdNetwork* AdsManager::second() {
  auto* ads = ad_services();
  return ads ? ads->second() : nullptr;
}

engine::AdNetwork* AdsManager::video() {
  auto* ads = ad_services();
  return ads ? ads->video() : nullptr;
}

bool AdsManager::InternetReachable() {
  auto* ads = ad_services();
  return ads && ads->InternetReachable();
}

// The first controller to wake claims instance and survives scene changes. A later duplicate
// returns before start_up, so it neither initializes the networks again nor starts loads of its
// own.
void AdsManager::Awake() {
  if (instance && instance != this) {
    scene().Destroy(gameObject());  // one controller per run
    return;
  }
  instance = this;
  scene().DontDestroyOnLoad(gameObject());
  start_up();
}

void AdsManager::OnDestroy() {
  // A duplicate rejected in Awake must not clear the survivor's instance pointer.
  if (instance != this) return;
  instance = nullptr;
  // The units obtained through Shared are left out, because other code may be using the same
  // objects.
  for (auto* unit : {&bannerView, &interstitial, &adView, &interstitialAd}) dispose(*unit);
  for (OnScreen& kept : on_screen_) kept.unit->Dispose();
  on_screen_.clear();
}

// Each network is initialized before anything is loaded from it. The rewarded video is only
// fetched and subscribed to here; its first load waits for a call to Load_RewardBasedVideo.
void AdsManager::start_up() {
  if (engine::AdNetwork* net = mediation()) net->Initialize(BriskoAds::app_id);
  if (engine::AdNetwork* net = video()) net->Initialize(BriskoAds::video_ad_id);
  if (engine::AdNetwork* net = second()) net->Initialize(BriskoAds::second_banner_id);
  Load_Interstitial();
  if (engine::AdNetwork* net = mediation()) {
    rewardBasedVideo = net->Shared(kSharedRewardedVideo, engine::AdFormat::RewardedVideo);
    rewarded_events_ = rewardBasedVideo->Subscribe([this](const AdEvent& e) { on_rewarded_video(e); });
  }
  Second_LoadInterstitial();
  load_video_placement();
  Banner_Default();
}

// The previous advert goes before a new one is made; one still on screen goes when it closes.
void AdsManager::retire(std::shared_ptr<AdUnit>& unit, std::function<void()> on_closed) {
  if (!unit) return;
  if (!unit->IsShowing()) {
    dispose(unit);
    return;
  }
  // Used only to compare identities. The entry in on_screen_ owns the unit, so the address cannot
  // be reused by another advert while the entry exists.
  const AdUnit* key = unit.get();
  OnScreen kept{unit, {}};
  kept.closed = unit->Subscribe([this, key, on_closed](const AdEvent& e) {
    if (e.type != AdEventType::Closed) return;
    if (on_closed) on_closed();
    std::erase_if(on_screen_, [key](const OnScreen& o) {
      if (o.unit.get() != key) return false;
      o.unit->Dispose();
      return true;
    });
  });
  on_screen_.push_back(std::move(kept));
  // The field is emptied without disposing, so the caller can store a new advert while the old one
  // stays on screen.
  unit.reset();
}

// A unit's retry after failure and its reload after showing use the same slot, so each kind of
// advert has one handle for its pending load.
void AdsManager::later(engine::RoutineHandle& slot, double seconds, Action action, bool needs_internet) {
  ads::later(*this, slot, seconds, action, needs_internet);
}

// ---------------------------------------------------------------------------------------
// Mediation interstitial

void AdsManager::Load_Interstitial() {
  engine::AdNetwork* net = mediation();
  // Returning before retire keeps the current advert when the network is unavailable.
  if (!net) return;
  retire(interstitial);
  interstitial = net->CreateInterstitial(BriskoAds::interstatial_id);
  // Subscribing comes before Load so that no event of the load can be missed.
  interstitial_events_ = interstitial->Subscribe([this](const AdEvent& e) { on_interstitial(e); });
  interstitial->Load();
}

void AdsManager::on_interstitial(const AdEvent& event) {
  log_event("mediation interstitial", event);
  if (event.type == AdEventType::FailedToLoad && InternetReachable())
    later(interstitial_retry_, kRetrySeconds, &AdsManager::Load_Interstitial, true);
}

void AdsManager::Show_Primary_Interstatial() {
  if (!interstitial || !interstitial->IsLoaded()) return;
  interstitial->Show();
  // The reload is due after 1 second, when the advert may well still be showing. In that case
  // retire parks it in on_screen_ and the new one loads behind it.
  later(interstitial_retry_, kReloadAfterShowSeconds, &AdsManager::Load_Interstitial);
}

// ---------------------------------------------------------------------------------------
// Second-network interstitial

void AdsManager::Second_LoadInterstitial() {
  engine::AdNetwork* net = second();
  if (!net) return;
  // second_interstitial_events_ is about to be given to the new unit, so an old advert still on
  // screen records its close through this callback instead.
  retire(interstitialAd, [this] { didClose = true; });
  interstitialAd = net->CreateInterstitial(BriskoAds::second_interstatial_id);
  // The handler holds a weak reference, so a subscription never keeps its own advert alive.
  const std::weak_ptr<AdUnit> source = interstitialAd;
  second_interstitial_events_ =
      interstitialAd->Subscribe([this, source](const AdEvent& e) { on_second_interstitial(source, e); });
  // Cleared before Load, so a Loaded event arriving during that call is not overwritten.
  isLoaded = false;
  interstitialAd->Load();
}

void AdsManager::on_second_interstitial(const std::weak_ptr<AdUnit>& source, const AdEvent& event) {
  log_event("second-network interstitial", event);
  switch (event.type) {
    case AdEventType::Loaded:
      isLoaded = true;
      didClose = false;
      break;
    case AdEventType::FailedToLoad:
      if (InternetReachable()) later(second_interstitial_retry_, kRetrySeconds, &AdsManager::Second_LoadInterstitial, true);
      break;
    case AdEventType::Closed:
      didClose = true;
      // The advert that closed goes, not whichever one the field holds by now.
      if (auto unit = source.lock()) unit->Dispose();
      break;
    default: break;
  }
}

void AdsManager::Second_ShowInterstitial() {
  if (!interstitialAd || !isLoaded) return;
  interstitialAd->Show();
  // Readiness here is this flag, not the unit's own state. Clearing it makes a second call do
  // nothing until the next Loaded event.
  isLoaded = false;
  later(second_interstitial_retry_, kReloadAfterShowSeconds, &AdsManager::Second_LoadInterstitial);
}

// ---------------------------------------------------------------------------------------
// Video network

void AdsManager::load_video_placement() {
  engine::AdNetwork* net = video();
  if (!net) return;
  // Fetched and subscribed to once; later calls only load it again. placementId is therefore read
  // the first time, and changing it afterwards has no effect.
  if (!videoPlacement) {
    videoPlacement = net->Shared(placementId, engine::AdFormat::Interstitial);
    video_events_ = videoPlacement->Subscribe([this](const AdEvent& e) { on_video_placement(e); });
  }
  videoPlacement->Load();
}

void AdsManager::on_video_placement(const AdEvent& event) {
  log_event("video placement", event);
  // A failed load is retried after 5 seconds if the internet is reachable both now and then; a
  // closed showing is followed by a load after 1 second with no such check.
  if (event.type == AdEventType::FailedToLoad && InternetReachable())
    later(video_retry_, kRetrySeconds, &AdsManager::load_video_placement, true);
  // A placement is ready again after each showing.
  if (event.type == AdEventType::Closed) later(video_retry_, kReloadAfterShowSeconds, &AdsManager::load_video_placement);
}

// Does not wait: if the placement is not loaded, the call does nothing. The next load is scheduled
// by the Closed event, not here.
void AdsManager::ShowAdWhenReady() {
  if (videoPlacement && videoPlacement->IsLoaded()) videoPlacement->Show();  // the result is not needed
}

void AdsManager::Show_Video_Ad() { ShowAdWhenReady(); }

// ---------------------------------------------------------------------------------------
// The waterfall

void AdsManager::ShowMediationInterstatial() {
  // Each test matches the guard in the method it calls, so a chosen branch does reach Show. For
  // example, with the mediation advert still loading and isLoaded true, the second network's
  // advert is shown and the video placement stays ready for another call.
  if (interstitial && interstitial->IsLoaded()) {
    Show_Primary_Interstatial();
  } else if (interstitialAd && isLoaded) {
    Second_ShowInterstitial();
  } else if (videoPlacement && videoPlacement->IsLoaded()) {
    ShowAdWhenReady();
  } else {
    engine::log_info("ads: no interstitial is ready; nothing shown");
  }
}

// ---------------------------------------------------------------------------------------
// Mediation banners

void AdsManager::create_banner(BannerSize size, BannerAnchor anchor) {
  engine::AdNetwork* net = mediation();
  if (!net) return;
  // A banner is disposed at once, without the parking that retire gives to interstitials.
  dispose(bannerView);
  bannerView = net->CreateBanner(BriskoAds::banner_id, size, anchor);
  banner_events_ = bannerView->Subscribe([](const AdEvent& e) { log_event("mediation banner", e); });
  bannerView->Load();
}

// Starts a banner load at startup but keeps it out of sight. The positioned variants below do not
// reveal this banner; they replace it with a new one that is not hidden.
void AdsManager::Banner_Default() {
  create_banner(BannerSize::Standard, BannerAnchor::TopLeft);
  if (bannerView) bannerView->Hide();
}

void AdsManager::Banner_Top_Smart() { create_banner(BannerSize::Smart, BannerAnchor::Top); }
void AdsManager::Banner_Bottom_Smart() { create_banner(BannerSize::Smart, BannerAnchor::Bottom); }
void AdsManager::Banner_Top_Left() { create_banner(BannerSize::Standard, BannerAnchor::TopLeft); }
void AdsManager::Banner_Top_Right() { create_banner(BannerSize::Standard, BannerAnchor::TopRight); }
void AdsManager::Banner_Top_Center() { create_banner(BannerSize::Standard, BannerAnchor::TopCenter); }
void AdsManager::Banner_Bottom_Left() { create_banner(BannerSize::Standard, BannerAnchor::BottomLeft); }
void AdsManager::Banner_Bottom_Center() { create_banner(BannerSize::Standard, BannerAnchor::BottomCenter); }
void AdsManager::Banner_Bottom_Right() { create_banner(BannerSize::Standard, BannerAnchor::BottomRight); }

void AdsManager::Hide_Banner() {
  if (bannerView) bannerView->Hide();
}

// ---------------------------------------------------------------------------------------
// Second-network banners

void AdsManager::create_second_banner(AdPosition position) {
  engine::AdNetwork* net = second();
  if (!net) return;
  Hide_Second_Banner();
  currentAdViewPosition = position;
  adView = net->CreateBanner(BriskoAds::second_banner_id, BannerSize::Smart,
                             position == AdPosition::Top ? BannerAnchor::Top : BannerAnchor::Bottom);
  adView->Hide();  // shown by the loaded handler, at the remembered position
  const std::weak_ptr<AdUnit> source = adView;
  second_banner_events_ = adView->Subscribe([this, source](const AdEvent& e) { on_second_banner(source, e); });
  adView->Load();
}

void AdsManager::on_second_banner(const std::weak_ptr<AdUnit>& source, const AdEvent& event) {
  log_event("second-network banner", event);
  if (event.type != AdEventType::Loaded) return;
  // A late Loaded event from a replaced banner fails this comparison, so only the current banner
  // is shown.
  if (auto unit = source.lock(); unit && unit == adView) unit->Show();
}

void AdsManager::Second_Banner_Top() { create_second_banner(AdPosition::Top); }
void AdsManager::Second_Banner_Bottom() { create_second_banner(AdPosition::Bottom); }
// These two use the second network, exactly like the pair above, and leave bannerView alone.
void AdsManager::ShowMediationBanner_Top() { create_second_banner(AdPosition::Top); }
void AdsManager::ShowMediationBanner_Bottom() { create_second_banner(AdPosition::Bottom); }

// Unlike Hide_Banner, this discards the banner, so showing one again needs a new load. The
// subscription goes first, so events raised by disposal do not reach on_second_banner.
void AdsManager::Hide_Second_Banner() {
  second_banner_events_.reset();
  dispose(adView);
}

// ---------------------------------------------------------------------------------------
// Mediation rewarded video (pays nothing here; the reward buttons pay)

void AdsManager::Load_RewardBasedVideo() {
  if (!rewardBasedVideo || rewardBasedVideo->state() != AdUnit::State::Idle) return;  // one load at a time
  engine::AdRequest request;
  request.child_directed = true;
  // The unit is shared, so its id is passed with the load. The result records whether the pending
  // load belongs to this class.
  own_rewarded_load_ = rewardBasedVideo->Load(request, BriskoAds::rewarded_id);
}

void AdsManager::on_rewarded_video(const AdEvent& event) {
  log_event("mediation rewarded video", event);
  switch (event.type) {
    case AdEventType::Loaded: own_rewarded_load_ = false; break;
    case AdEventType::FailedToLoad:
      // Events of loads started elsewhere arrive here too; only a failure of our own load is
      // retried. The flag is read before it is cleared below.
      if (own_rewarded_load_ && InternetReachable())
        later(rewarded_retry_, kRetrySeconds, &AdsManager::Load_RewardBasedVideo, true);
      own_rewarded_load_ = false;
      break;
    // Zero means no showing of ours is pending. If Show returned 7, a Closed event with id 7
    // clears the field and starts a load, while one with id 8 belongs to another user of the
    // shared video and is ignored.
    case AdEventType::Closed:
      // The shared object cannot load while it shows; the next load starts when it closes.
      if (own_rewarded_show_ && event.show_id == own_rewarded_show_) {
        own_rewarded_show_ = 0;
        Load_RewardBasedVideo();
      }
      break;
    default: break;
  }
}

bool AdsManager::is_reward_loaded() const { return rewardBasedVideo && rewardBasedVideo->IsLoaded(); }

// Schedules no timed reload, unlike the interstitials: the id kept here lets the Closed event
// start the next load.
void AdsManager::Show_Rewarded_Video() {
  if (!is_reward_loaded()) return;
  own_rewarded_show_ = rewardBasedVideo->Show();
}

}  // namespace game
