/*
 * Sets the level-map reward rules and redraws through `level_manager` on the scene "LevelMap",
 * leaving other scenes to the base class.
 */
#include "ads/rewarded_levelmap.h"

#include "platform/scene.h"

namespace game {

RewardedLevelmap::RewardedLevelmap()
    : RewardedVideoButton(RewardRules{kCoins, 0, true, 2.0, screens_with_top_bar(false, true)}) {}

void RewardedLevelmap::refresh_top_bar() {
  if (scene().name() == "LevelMap" && level_manager) {
    level_manager->Update_UI();
    return;
  }
  RewardedVideoButton::refresh_top_bar();
}

}  // namespace game
