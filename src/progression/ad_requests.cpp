/*
 * Counts each advert request on the current runtime's global AdRequests object, then forwards it
 * to the ad controller if there is one. Counting comes first, so the numbers also rise in a run
 * without a controller.
 */
#include "progression/ad_requests.h"

#include "ads/brisko_ads.h"
#include "platform/log.h"
#include "platform/runtime.h"

namespace game {
namespace {

BriskoAds* controller(std::string_view from, std::string_view what) {
  // The missing controller is only a debug message; callers get nullptr and skip the forwarding.
  if (!BriskoAds::instance) engine::log_debug("{}: {} not asked for, this run has no ad controller", from, what);
  return BriskoAds::instance;
}

}  // namespace

AdRequests& AdRequests::current() { return engine::Runtime::current()->global<AdRequests>(); }

void AdRequests::request_interstitial(std::string_view from) {
  ++current().interstitials;
  if (BriskoAds* ads = controller(from, "interstitial")) ads->Show_Mediation_Interstatial();
}

void AdRequests::show_banner(std::string_view from) {
  ++current().banners_shown;
  if (BriskoAds* ads = controller(from, "banner")) ads->ShowBanner(BriskoAds::BannerPosition::BottomRight);
}

void AdRequests::hide_banner(std::string_view from) {
  ++current().banners_hidden;
  if (BriskoAds* ads = controller(from, "banner")) ads->Hide_Banner();
}

}  // namespace game
