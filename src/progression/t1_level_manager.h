#pragma once
// The world-1 level map ("LevelMap"). The world-selection screen carries one as its top
// bar; there it also offers the reward of a new XP level.
#include "platform/text.h"
#include "progression/level_map_manager.h"

namespace game {

class T1LevelManager : public LevelMapManager {
 public:
  ENGINE_COMPONENT(T1LevelManager)
  T1LevelManager() : LevelMapManager(0) {}

  engine::Ref<engine::GameObject> claimPannel;
  engine::Ref<engine::Text> coinRewardTxt;  // the waiting reward, on the claim panel
  engine::Ref<engine::Text> gemRewardTxt;
  // The reward of the next XP level, in the top bar.
  engine::Ref<engine::Text> next_coin_reward_txt;
  engine::Ref<engine::Text> next_gem_reward_txt;

  void XpNextReward();
  void ClaimOpening();
  void ClaimClick();

 protected:
  void before_map_start() override;
};

}  // namespace game
