#pragma once
// One card of the achievements panel: a lifetime counter against a target, with a progress
// bar and a claim button once the target is reached. Its title is the counter's key, which
// links the card to the counter; its reward is paid once, remembered under "Claimed_" + key.
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/text.h"

namespace game {

class AchievmentAndMissionManager;

class Achievment : public engine::Component {
 public:
  ENGINE_COMPONENT(Achievment)
  static constexpr const char* kClaimedPrefix = "Claimed_";

  engine::Ref<AchievmentAndMissionManager> achievmentAnMissionManager;
  engine::Ref<engine::GameObject> claimButton;
  engine::Ref<engine::Text> nameOfAcievmentOrMission;
  engine::Ref<engine::Text> discription;
  engine::Ref<engine::Text> statusText;
  std::vector<engine::Ref<engine::Text>> gemsAndCoindReward;  // [0] gems, [1] coins
  engine::Ref<engine::Image> filler;
  std::vector<std::string> nameAndDiscription;  // [0] the counter key and title, [1] the description
  bool isClaimed = false;
  int gemsReward = 0;
  int coinsReward = 0;
  float currentStatus = 0;
  float total = 0;
  bool isReadyToClaim = false;
  bool isuseLocalforcurrentStatus = false;
  // Shown instead of the reward once it has been taken.
  engine::Ref<engine::GameObject> claimedMark, rewardRow;

  void updateAchievments();
  void clickOnClaimButton();

  const std::string& key() const;

 private:
  void set_claim_button(bool shown);
};

}  // namespace game
