#pragma once
// A house banner: a strip with the game's picture, title and a play button, at a fixed
// place on the screen, above the game's own canvases. A press anywhere on it opens the
// game's page.
#include <functional>

#include "platform/ad_unit.h"
#include "platform/component.h"
#include "platform/house_ad_network.h"

namespace engine {

class Scene;

class HouseAdBanner : public Component {
 public:
  ENGINE_COMPONENT(HouseAdBanner)
  static constexpr int kSortingOrder = 900;

  // Builds the banner as a root object that survives scene loads.
  static HouseAdBanner& Build(Scene& scene, const HouseGame& game, BannerSize size, BannerAnchor anchor);
  // Size in pixels of the 1280 x 720 screen.
  static Vec2 size_of(BannerSize size);
  // Centre of a banner of `size` at `anchor`, in canvas pixels (origin at the centre, y up).
  static Vec2 centre_of(BannerSize size, BannerAnchor anchor);

  std::function<void()> on_clicked;
  std::string link;

  void OpenLink();
};

}  // namespace engine
