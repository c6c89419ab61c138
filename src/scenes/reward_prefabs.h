#pragma once
// The XP-level reward pieces that the upgrade screens and the world-selection screen share:
// the claim panel and the preview of the next level's reward.
#include <functional>

#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/text.h"

namespace game {

struct ClaimPanelParts {
  engine::GameObject* panel = nullptr;  // "claimPannel", hidden
  engine::Text* coins = nullptr;        // the waiting reward
  engine::Text* gems = nullptr;
};

// Title, the reward's coins and gems and the claim button ("claim_button").
ClaimPanelParts build_claim_panel(engine::Scene& scene, engine::GameObject& canvas, std::function<void()> claim);

struct NextRewardParts {
  engine::Text* coins = nullptr;
  engine::Text* gems = nullptr;
};

// "Next reward" with its coins above its gems, in a header at height y; x is the label's.
NextRewardParts build_next_reward_preview(engine::Scene& scene, engine::GameObject& canvas, float x, float y);

}  // namespace game
