#include "scenes/scene_list.h"

#include "economy/game_economy.h"
#include "platform/log.h"
#include "scenes/level_scene.h"
#include "scenes/process_wide_objects.h"
#include "scenes/upgrade_scenes.h"
#include "scenes/world1_kitchen.h"
#include "scenes/world2_kitchen.h"
#include "state/game_manager_old.h"
#include "worlds/world_facts.h"

namespace game {

void register_scenes(engine::SceneRegistry& registry) {
  registry.add(world_facts(0)->level_scene,
               [](engine::Scene& scene) { build_level_scene(scene, *world_facts(0), world1_kitchen_builder()); });
  registry.add(world_facts(1)->level_scene,
               [](engine::Scene& scene) { build_level_scene(scene, *world_facts(1), world2_kitchen_builder()); });
  registry.add("UpgradeScene", build_upgrade_scene);
  registry.add("T2UpgradeScene", build_t2_upgrade_scene);
  registry.add("T3UpgradeScene", build_t3_upgrade_scene);
}

namespace {

// The economy object lives in scenes; before any such scene it is made in the current one,
// or the level scene itself is loaded once to bring it.
bool ensure_economy(engine::Runtime& runtime, const char* level_scene) {
  if (GameEconomy::instance) return true;
  if (runtime.scene()) {
    add_process_wide_objects(*runtime.scene());
  } else {
    runtime.load_now(level_scene);
  }
  if (GameEconomy::instance) return true;
  engine::log_error("start_level: the economy object could not be made");
  return false;
}

}  // namespace

bool start_level(engine::Runtime& runtime, int world, int level) {
  const WorldFacts* scenes = world_facts(world - 1);
  if (!scenes || level < 1 || level > scenes->level_count) {
    engine::log_error("start_level: there is no level {} in world {}", level, world);
    return false;
  }
  if (!ensure_economy(runtime, scenes->level_scene)) return false;
  GameManager_old::Instance().current_table = world - 1;
  GameEconomy::instance->current_level = level;
  if (!GameEconomy::instance->initialize_level(world - 1, level)) return false;
  return runtime.LoadScene(scenes->level_scene);
}

}  // namespace game
