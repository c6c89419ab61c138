#pragma once
// The advert requests of the menus, the maps and the loading screen, in one place: each is
// counted per runtime (what the screens asked for, whatever the networks had to show) and
// handed to the ad controller when the run has one.
#include <string_view>

namespace game {

struct AdRequests {
  int interstitials = 0;
  int banners_shown = 0;
  int banners_hidden = 0;

  // The counts of the current runtime.
  static AdRequests& current();

  // A mediation interstitial; `from` names the screen that asks.
  static void request_interstitial(std::string_view from);
  // The banner at the bottom right.
  static void show_banner(std::string_view from);
  static void hide_banner(std::string_view from);
};

}  // namespace game
