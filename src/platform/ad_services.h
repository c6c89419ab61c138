#pragma once
// The advertising services of a runtime: up to three networks in the roles the game knows
// (the mediation network, the second network, the video network; a role that is switched
// off is empty), the internet-reachability test, and the rule that game time stands still
// while a full-screen advert covers the app, as it does for an app sent to the background.
#include <memory>

#include "platform/ad_network.h"
#include "platform/test_ad_network.h"

namespace engine {

class Settings;

class AdServices {
 public:
  // `reachable` is the answer of the reachability test, shared with networks that ask it.
  AdServices(std::shared_ptr<bool> reachable, std::unique_ptr<AdNetwork> mediation, std::unique_ptr<AdNetwork> second,
             std::unique_ptr<AdNetwork> video);
  AdServices(const AdServices&) = delete;
  AdServices& operator=(const AdServices&) = delete;
  ~AdServices();

  // The networks chosen in the settings, each a house-ad or test network, or none.
  static std::unique_ptr<AdServices> from_settings(const Settings& settings, std::uint64_t seed);
  // Three test networks that fill every load after `config.load_latency_seconds`.
  static std::unique_ptr<AdServices> for_tests(std::uint64_t seed = 1, TestAdNetworkConfig config = {});

  AdNetwork* mediation() const { return mediation_.get(); }
  AdNetwork* second() const { return second_.get(); }
  AdNetwork* video() const { return video_.get(); }

  bool InternetReachable() const { return *reachable_; }
  void set_reachable(bool reachable) { *reachable_ = reachable; }

  // Runs every network's loads and adverts and delivers their events; once per frame.
  void Update(double real_seconds);

  // A full-screen advert is on screen.
  bool covered() const;

  // Some network has a banner that is not disposed.
  bool has_banners();
  // Banners stay off the screen while held: a dialog is open where they would show.
  void hold_banners(bool held);

 private:
  struct Cover;
  void install_cover(AdNetwork* network);

  std::shared_ptr<bool> reachable_;
  std::shared_ptr<Cover> cover_;
  std::unique_ptr<AdNetwork> mediation_, second_, video_;
};

}  // namespace engine
