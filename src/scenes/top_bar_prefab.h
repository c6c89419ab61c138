#pragma once
// The top bar of the level maps and of the world-selection screen: menu button, coins and
// gems (each opens the shop), XP progress and level, and the map's upgrades button.
#include "platform/game_object.h"
#include "platform/scene.h"

namespace game {

class LevelMapManager;
class T1LevelManager;

struct TopBarParts {
  bool upgrades_button = true;
};

void build_top_bar(engine::Scene& scene, engine::GameObject& canvas, LevelMapManager& manager, TopBarParts parts);
// The next XP-level reward beside the XP level (on the world-selection screen).
void build_next_reward_preview(engine::Scene& scene, engine::GameObject& canvas, T1LevelManager& manager);

}  // namespace game
