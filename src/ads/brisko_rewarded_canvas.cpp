/*
 * Sets this button's rules: second-network video included, next request after 1 second.
 */
#include "ads/brisko_rewarded_canvas.h"

namespace game {

Brisko_Rewarded_Canvas::Brisko_Rewarded_Canvas()
    : RewardedVideoButton(RewardRules{kCoins, 0, true, 1.0, screens_with_top_bar(true, true)}) {}

}  // namespace game
