#pragma once
// The achievements panel of a screen, on a canvas of its own above the screen: a card for
// each of the sixteen lifetime counters on two tabs, hidden until its button opens it.
#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "scenes/ui_prefabs.h"

namespace game {

class AchievmentAndMissionManager;

AchievmentAndMissionManager& build_achievements_panel(engine::Scene& scene);
// A trophy button on `parent` that opens the panel.
engine::Button& build_achievements_button(engine::Scene& scene, engine::GameObject& parent, ui::Box box,
                                          AchievmentAndMissionManager& panel);

}  // namespace game
