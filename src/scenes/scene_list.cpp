#include "scenes/scene_list.h"

#include "customers/customer.h"
#include "economy/dish_values.h"
#include "economy/economy_data.h"
#include "economy/game_economy.h"
#include "kitchen_world1/world1_top_prices.h"
#include "kitchen_world2/world2_top_prices.h"
#include "kitchen_world3/world3_top_prices.h"
#include "platform/log.h"
#include "presentation/assists.h"
#include "scenes/level_map_scenes.h"
#include "scenes/dessert_table_scene.h"
#include "scenes/level_scene.h"
#include "scenes/loading_screen_scene.h"
#include "scenes/main_menu_scene.h"
#include "scenes/process_wide_objects.h"
#include "scenes/start_scene.h"
#include "scenes/upgrade_scenes.h"
#include "scenes/world1_kitchen.h"
#include "scenes/world2_kitchen.h"
#include "scenes/world3_kitchen.h"
#include "scenes/world_selection_scene.h"
#include "state/game_manager_old.h"
#include "worlds/world_facts.h"

namespace game {

namespace {

// The kitchens that sell dishes tell the level data's checks what a dish can earn at most,
// when its stations open and how fast they make it.
void add_dish_values() {
  engine::Runtime* runtime = engine::Runtime::current();
  if (!runtime) return;
  DishValues& values = runtime->global<DishValues>();
  values.set(0, world1::top_price_of, Customer::kTipPerDish);
  values.set(1, world2::top_price_of, Customer::kTipPerDish);
  values.set(2, world3::top_price_of, Customer::kTipPerDish);
  values.set_components(0, world1::kitchen_components());
  values.set_components(1, world2::kitchen_components());
  values.set_components(2, world3::kitchen_components());
}

}  // namespace

// Build positions matter: 0 is loaded first, the start scene leads to 1, the back key offers
// to leave the game at 2 and to rate it from 3 on. Level scenes of worlds 2 and 3 go after
// "GamePlay".
void register_scenes(engine::SceneRegistry& registry) {
  add_dish_values();
  // Every screen starts with the saved assist settings in force.
  const auto add = [&registry](std::string name, engine::SceneBuilder build) {
    registry.add(std::move(name), [build = std::move(build)](engine::Scene& scene) {
      Assists::apply(scene.runtime());
      build(scene);
    });
  };
  add("StartScene", build_start_scene);
  add("MainMenu", build_main_menu_scene);
  add("WorldSelection", build_world_selection_scene);
  add("LevelMap", build_level_map_scene);
  add("T2LevelMap", build_t2_level_map_scene);
  add("T3LevelMap", build_t3_level_map_scene);
  add(world_facts(0)->level_scene,
      [](engine::Scene& scene) { build_level_scene(scene, *world_facts(0), world1_kitchen_builder()); });
  add(world_facts(1)->level_scene,
      [](engine::Scene& scene) { build_level_scene(scene, *world_facts(1), world2_kitchen_builder()); });
  add(world_facts(2)->level_scene,
      [](engine::Scene& scene) { build_level_scene(scene, *world_facts(2), world3_kitchen_builder()); });
  add("UpgradeScene", build_upgrade_scene);
  add("T2UpgradeScene", build_t2_upgrade_scene);
  add("T3UpgradeScene", build_t3_upgrade_scene);
  add("LoadingScene", build_loading_scene);
  add(kDessertTableScene, build_dessert_table_scene);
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

std::string start_level_problem(engine::Runtime& runtime, int world, int level) {
  const WorldFacts* scenes = world_facts(world - 1);
  if (!scenes) return "there is no world " + std::to_string(world) + " (worlds are 1 to 3)";
  if (level < 1 || level > scenes->level_count) {
    return "world " + std::to_string(world) + " has no level " + std::to_string(level) + " (levels are 1 to " +
           std::to_string(scenes->level_count) + ")";
  }
  // A world whose kitchen is not built yet would open an empty room and score it.
  if (!runtime.registry().position_of(scenes->level_scene)) {
    return "world " + std::to_string(world) + " has no kitchen yet; it cannot be played";
  }
  const EconomyData& data = EconomyData::Current();
  if (!data.ok()) return "the level data cannot be used: " + data.error;
  return {};
}

bool start_level(engine::Runtime& runtime, int world, int level) {
  if (const std::string problem = start_level_problem(runtime, world, level); !problem.empty()) {
    engine::log_error("start_level: level {} of world {} refused: {}", level, world, problem);
    return false;
  }
  const WorldFacts* scenes = world_facts(world - 1);
  if (!ensure_economy(runtime, scenes->level_scene)) return false;
  GameManager_old::Instance().current_table = world - 1;
  GameEconomy::instance->current_level = level;
  if (!GameEconomy::instance->initialize_level(world - 1, level)) return false;
  return runtime.LoadScene(scenes->level_scene);
}

}  // namespace game
