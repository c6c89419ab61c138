#include "ads/brisko_rewarded_gems.h"

namespace game {

Brisko_Rewarded_Gems::Brisko_Rewarded_Gems()
    : RewardedVideoButton(RewardRules{0, kGems, false, 2.0,
                                      {"UpgradeScene", "LevelMap", "T2LevelMap", "T3LevelMap", "WorldSelection"}}) {}

}  // namespace game
