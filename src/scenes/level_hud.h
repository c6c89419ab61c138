#pragma once
// The level HUD of every world: the top bar (earnings, stars, clock, customers, XP, pause),
// the target dialog, the pause menu, the result and offer dialogs and the kitchen's shop
// shortcut, wired to the level's UIManager.
#include "platform/game_object.h"
#include "platform/scene.h"

namespace game {

class RestaurantManager;
class UIManager;
class Target;
class OtherUI;
class PauseButton;
class LevelComplete;

struct Hud {
  engine::GameObject* canvas = nullptr;
  UIManager* ui = nullptr;
  Target* target = nullptr;
  OtherUI* other = nullptr;
  PauseButton* pause = nullptr;
  LevelComplete* complete = nullptr;
  engine::GameObject* pause_button = nullptr;
  engine::GameObject* shop_button = nullptr;  // the kitchen's shortcut to the coin shop
};

Hud build_level_hud(engine::Scene& scene, RestaurantManager& rm);

}  // namespace game
