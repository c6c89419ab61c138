/*
 * Sets this button's rules: no second-network video, next request after 2 seconds.
 */
#include "ads/brisko_rewarded_gems.h"

namespace game {

Brisko_Rewarded_Gems::Brisko_Rewarded_Gems()
    : RewardedVideoButton(RewardRules{0, kGems, false, 2.0, screens_with_top_bar(true, false)}) {}

}  // namespace game
