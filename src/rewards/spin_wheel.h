#pragma once
// The daily prize wheel: a spin picks a sector at random, turns the wheel for 5, 10 or 15 s
// along one of its speed curves, stops on that sector and, 2 s later, offers its prize in the
// claim panel. The cool-down starts when the wheel starts to turn (`TimeHandler`).
//
// The claim pays once: the amounts are zeroed when paid and presses during the panel's
// shrink are ignored. A wheel without sectors or curves does not spin at all.
#include <array>
#include <functional>
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/text.h"
#include "rewards/time_handler.h"

namespace game {

class SpinWheel : public engine::Component {
 public:
  ENGINE_COMPONENT(SpinWheel)
  struct Prize {
    int coins, gems;
  };
  // Sector index -> prize; a sector beyond the table gives nothing.
  static constexpr std::array<Prize, 8> kPrizes{{{0, 1}, {0, 3}, {0, 5}, {100, 2}, {150, 1}, {50, 0}, {100, 0}, {150, 0}}};
  static constexpr double kSecondsPerTurn = 5.0;
  static constexpr double kClaimDelay = 2.0;

  engine::Ref<TimeHandler> timeHandler;
  engine::Ref<engine::GameObject> ClaimObj;
  engine::Ref<engine::Text> coinsText;  // its parent is the coin row of the claim panel
  engine::Ref<engine::Text> gemsText;   // its parent is the gem row
  int claimCoins = 0;
  int claimGems = 0;
  std::vector<engine::Ref<engine::GameObject>> prize_popup;  // one per sector
  std::vector<std::function<float(float)>> animationCurves;  // time fraction -> turn fraction
  float anglePerItem = 0;
  int randomTime = 0;
  int itemNumber = 0;

  void Spin();
  void ClaimSpinClick();
  void AssignItemToUser(int sector);
  void ClaimSpinReward(int coins, int gems);

  bool turning() const { return turning_; }

 private:
  engine::Routine turn(float target, double duration);
  engine::GameObject* wheel_panel() const;
  void play_sound(bool on);

  bool turning_ = false;
  bool claiming_ = false;
};

}  // namespace game
