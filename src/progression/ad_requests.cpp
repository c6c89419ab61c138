#include "progression/ad_requests.h"

#include "platform/log.h"
#include "platform/runtime.h"

namespace game {

AdRequests& AdRequests::current() { return engine::Runtime::current()->global<AdRequests>(); }

void AdRequests::request_interstitial(std::string_view from) {
  ++current().interstitials;
  engine::log_info("{}: interstitial advert requested (no ad controller yet)", from);
}

void AdRequests::show_banner(std::string_view from) {
  ++current().banners_shown;
  engine::log_info("{}: banner advert shown at the bottom right (no ad controller yet)", from);
}

void AdRequests::hide_banner(std::string_view from) {
  ++current().banners_hidden;
  engine::log_info("{}: banner advert hidden (no ad controller yet)", from);
}

}  // namespace game
