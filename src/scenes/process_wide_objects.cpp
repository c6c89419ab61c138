/*
 * Adds the economy and counter objects, each only while its class has no instance, so scene
 * builders can call this repeatedly.
 */
#include "scenes/process_wide_objects.h"

#include "economy/game_economy.h"
#include "rewards/achievment_and_mission_handler.h"

namespace game {

void add_process_wide_objects(engine::Scene& scene) {
  if (!GameEconomy::instance) scene.CreateObject("GameEconomy").AddComponent<GameEconomy>();
  if (!AchievmentAndMissionHandler::instance)
    scene.CreateObject("AchievmentAndMissionHandler").AddComponent<AchievmentAndMissionHandler>();
}

}  // namespace game
