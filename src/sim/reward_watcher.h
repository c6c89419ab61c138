#pragma once
// The simulated player's taste for free coins: on a screen with reward-video buttons it
// presses each one that has a video ready, watches the advert to its end and adds up what
// the videos paid.
#include "sim/driver.h"

namespace game::sim {

struct VideoRewards {
  int videos = 0;
  int coins = 0;
  int gems = 0;
  VideoRewards& operator+=(const VideoRewards& other) {
    videos += other.videos;
    coins += other.coins;
    gems += other.gems;
    return *this;
  }
};

class RewardWatcher {
 public:
  explicit RewardWatcher(Driver& driver) : driver_(driver) {}
  // One video per button of the current screen; waits up to `patience` seconds for a button
  // to light up, and for each advert to close.
  VideoRewards watch_all(double patience = 10);

 private:
  Driver& driver_;
};

}  // namespace game::sim
