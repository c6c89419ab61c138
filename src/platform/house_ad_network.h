#pragma once
// The maker's own adverts: full-screen adverts and banners for the in-house games named in
// the settings, with the game's picture, title and a link opened in the browser. A
// full-screen advert offers its close control after a few seconds; a rewarded one pays when
// its progress bar has run out, and closing it earlier skips it.
#include <string>
#include <vector>

#include "platform/ad_network.h"
#include "platform/house_game.h"

namespace engine {

struct HouseAdConfig {
  std::vector<HouseGame> games;
  double load_seconds = 0.2;           // adverts are local; a load still answers later
  double close_after_seconds = 3.0;    // until the close control appears
  double rewarded_seconds = 5.0;       // a rewarded advert pays after this long on screen
};

class HouseAdNetwork final : public AdNetwork {
 public:
  HouseAdNetwork(std::string name, HouseAdConfig config);

  const HouseAdConfig& config() const { return config_; }
  // The game the next filled load advertises (adverts take turns).
  const HouseGame* next_game();

 protected:
  std::shared_ptr<AdUnit> make_unit(AdFormat format, std::string unit_id, BannerSize size,
                                    BannerAnchor anchor) override;
  void advance(double real_seconds) override;

 private:
  HouseAdConfig config_;
  std::size_t next_game_ = 0;
};

}  // namespace engine
