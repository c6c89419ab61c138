#pragma once
// A reward-video button: a play mark, the reward ("+50" and a coin, "+2" and a gem) and the
// reward component of its kind on the button's own object, which greys the button while no
// video is ready.
#include <string>

#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "scenes/ui_prefabs.h"

namespace game {

class RewardedVideoButton;

enum class RewardButtonKind {
  Coins,     // Brisko_Rewarded_Canvas, 50 coins
  Gems,      // Brisko_Rewarded_Gems, 2 gems
  MapCoins,  // RewardedLevelmap, 20 coins
};

RewardedVideoButton& build_reward_button(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                                         ui::Box box, RewardButtonKind kind);

}  // namespace game
