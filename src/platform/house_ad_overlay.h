#pragma once
// The full-screen house advert: a dimmed screen that takes every press, a card with the
// game's picture, title and tagline, a button that opens its page, and a close control that
// appears after a few seconds (a countdown stands in its place until then). A rewarded
// advert also shows a progress bar; closing it before the bar is full skips the reward.
// Real time drives it, since game time stands still while an advert covers the app.
#include <functional>

#include "platform/ad_unit.h"
#include "platform/component.h"
#include "platform/house_ad_network.h"
#include "platform/image.h"
#include "platform/text.h"

namespace engine {

class Scene;

class HouseAdOverlay : public Component {
 public:
  ENGINE_COMPONENT(HouseAdOverlay)
  static constexpr int kSortingOrder = 1000;  // above every canvas of the game

  // Builds the advert as a root object that survives scene loads.
  static HouseAdOverlay& Build(Scene& scene, const HouseGame& game, bool rewarded, double close_after_seconds,
                               double rewarded_seconds);

  std::function<void(AdShowResult)> on_closed;
  std::function<void()> on_clicked;
  std::function<void()> on_rewarded;

  bool rewarded = false;
  double close_after_seconds = 3;
  double rewarded_seconds = 5;
  std::string link;

  Ref<GameObject> close_button;
  Ref<Text> countdown_text, reward_text;
  Ref<Image> reward_fill;

  void Update() override;
  void OnDestroy() override;
  // The close control and the play button.
  void Close();
  void OpenLink();

  bool reward_earned() const { return reward_earned_; }
  bool can_close() const { return elapsed_ >= close_after_seconds; }

 private:
  void refresh();
  double elapsed_ = 0;
  bool reward_earned_ = false;
  bool closed_ = false;
};

}  // namespace engine
