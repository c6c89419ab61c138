#pragma once
// The rewards row along the bottom of the level maps and the world-selection screen: the
// achievements trophy, a reward-video button and, where asked, the prize wheel's spin button
// with its countdown. The bottom-right corner stays free for the banner.
#include "platform/game_object.h"
#include "platform/scene.h"
#include "scenes/reward_button_prefab.h"

namespace game {

class TopBar;

struct MapRewards {
  RewardButtonKind video = RewardButtonKind::MapCoins;
  bool spin_wheel = false;
  // The screen's map controller, which a map-coins button redraws on the world-1 map.
  TopBar* top_bar = nullptr;
};

void build_map_rewards(engine::Scene& scene, engine::GameObject& canvas, const MapRewards& rewards);

}  // namespace game
