#pragma once
// The reward button that pays 2 gems for a watched video. It offers the mediation network's
// video and the video network's placement only.
#include "ads/rewarded_video_button.h"

namespace game {

class Brisko_Rewarded_Gems : public RewardedVideoButton {
 public:
  ENGINE_COMPONENT(Brisko_Rewarded_Gems)
  static constexpr int kGems = 2;
  Brisko_Rewarded_Gems();
};

}  // namespace game
