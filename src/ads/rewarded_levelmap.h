#pragma once
// The reward button of the level maps: 20 coins for a watched video. On the world-1 map it
// redraws the top bar through its own map controller.
#include "ads/rewarded_video_button.h"

namespace game {

class RewardedLevelmap : public RewardedVideoButton {
 public:
  ENGINE_COMPONENT(RewardedLevelmap)
  static constexpr int kCoins = 20;
  RewardedLevelmap();

  engine::Ref<TopBar> level_manager;  // the world-1 map controller of its scene (set in the scene)

 protected:
  void refresh_top_bar() override;
};

}  // namespace game
