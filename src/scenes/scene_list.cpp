#include "scenes/scene_list.h"

#include "customers/customer.h"
#include "economy/dish_values.h"
#include "economy/economy_data.h"
#include "economy/game_economy.h"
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
#include "scenes/world_scenes.h"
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
  for (const WorldScenes* world : all_world_scenes()) {
    if (world->top_price_of) values.set(world->table, world->top_price_of, Customer::kTipPerDish);
    if (world->price_now_of) values.set_price_now(world->table, world->price_now_of);
    if (world->kitchen_components) values.set_components(world->table, world->kitchen_components());
  }
}

// Every screen starts with the saved assist settings in force.
void add_scene(engine::SceneRegistry& registry, std::string name, engine::SceneBuilder build) {
  registry.add(std::move(name), [build = std::move(build)](engine::Scene& scene) {
    Assists::apply(scene.runtime());
    build(scene);
  });
}

// The scenes every world has, each kind in table order: maps, level scenes (where the kitchen
// is built), upgrade screens.
void register_worlds(engine::SceneRegistry& registry) {
  for (const WorldScenes* world : all_world_scenes()) {
    const WorldFacts& facts = *world_facts(world->table);
    add_scene(registry, facts.level_map, [&facts, world](engine::Scene& scene) {
      const MapController& controller = world->map_controller;
      build_level_map_scene(scene, facts, controller.attach(scene.CreateObject(controller.name), facts.table));
    });
  }
  for (const WorldScenes* world : all_world_scenes()) {
    const WorldFacts& facts = *world_facts(world->table);
    if (world->kitchen.build)
      add_scene(registry, facts.level_scene, [&facts, world](engine::Scene& scene) {
        build_level_scene(scene, facts, world->kitchen);
      });
  }
  for (const WorldScenes* world : all_world_scenes()) {
    const WorldFacts& facts = *world_facts(world->table);
    add_scene(registry, facts.upgrade_scene, [&facts, world](engine::Scene& scene) {
      build_upgrade_scene(scene, facts, world->cards);
    });
  }
}

}  // namespace

// Build positions matter: 0 is loaded first, the start scene leads to 1, the back key offers
// to leave the game at 2 and to rate it from 3 on. The worlds' scenes follow.
void register_scenes(engine::SceneRegistry& registry) {
  add_dish_values();
  add_scene(registry, "StartScene", build_start_scene);
  add_scene(registry, "MainMenu", build_main_menu_scene);
  add_scene(registry, "WorldSelection", build_world_selection_scene);
  register_worlds(registry);
  add_scene(registry, "LoadingScene", build_loading_scene);
  add_scene(registry, kDessertTableScene, build_dessert_table_scene);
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
  if (!scenes)
    return "there is no world " + std::to_string(world) + " (worlds are 1 to " + std::to_string(world_count()) + ")";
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
