#pragma once
// The reward button that pays 50 coins for a watched video.
#include "ads/rewarded_video_button.h"

namespace game {

class Brisko_Rewarded_Canvas : public RewardedVideoButton {
 public:
  ENGINE_COMPONENT(Brisko_Rewarded_Canvas)
  static constexpr int kCoins = 50;
  Brisko_Rewarded_Canvas();
};

}  // namespace game
