/*
 * Keeps one list of what the scenes build for each world, in which a world's table number is also
 * its index. The list starts with the three built-in worlds, made on the first call to `registry`,
 * and grows at its end through `add_world_scenes`. Both lookups read that same list, so a world
 * shows up in them only once it has been added.
 */
#include "scenes/world_scenes.h"

#include <stdexcept>
#include <string>

#include "kitchen_world1/world1_top_prices.h"
#include "kitchen_world2/world2_top_prices.h"
#include "kitchen_world3/world3_top_prices.h"
#include "progression/t1_level_manager.h"
#include "progression/t2_level_manager.h"
#include "progression/t3_level_manager.h"
#include "scenes/world1_kitchen.h"
#include "scenes/world2_kitchen.h"
#include "scenes/world3_kitchen.h"
#include "upgrades/world1_upgrades.h"
#include "upgrades/world2_upgrades.h"
#include "upgrades/world3_upgrades.h"
#include "worlds/world_facts.h"

namespace game {
namespace {

// The game's own worlds: the kitchen, map controller, cards, top prices, stations and prices
// now of each.
std::vector<const WorldScenes*>& registry() {
  static const WorldScenes kWorld1{0, world1_kitchen(), {"T1LevelManager", &attach_map_controller<T1LevelManager>},
                                   kWorld1Cards, &world1::top_price_of, &world1::kitchen_components,
                                   &world1::price_now_of};
  static const WorldScenes kWorld2{1, world2_kitchen(), {"T2LevelManager", &attach_map_controller<T2LevelManager>},
                                   kWorld2Cards, &world2::top_price_of, &world2::kitchen_components,
                                   &world2::price_now_of};
  static const WorldScenes kWorld3{2, world3_kitchen(), {"T3LevelManager", &attach_map_controller<T3LevelManager>},
                                   kWorld3Cards, &world3::top_price_of, &world3::kitchen_components,
                                   &world3::price_now_of};
  // The list holds pointers to statics, which live until the program ends.
  static std::vector<const WorldScenes*> worlds{&kWorld1, &kWorld2, &kWorld3};
  return worlds;
}

}  // namespace

const WorldScenes* world_scenes(int table) {
  const auto& worlds = registry();
  // Checked while still signed: cast first, a table of -1 would become a huge index.
  if (table < 0 || table >= static_cast<int>(worlds.size())) return nullptr;
  return worlds[static_cast<std::size_t>(table)];
}

const std::vector<const WorldScenes*>& all_world_scenes() { return registry(); }

void add_world_scenes(const WorldScenes& scenes) {
  const int next = static_cast<int>(registry().size());
  // With three worlds listed, `next` is 3, so only table 3 passes, and only once its facts exist.
  // Duplicates and gaps would break the use of the table as index.
  if (scenes.table != next || !world_facts(next))
    throw std::logic_error("world scenes registration: table " + std::to_string(scenes.table) +
                           " given, the next world with facts and no scenes is " + std::to_string(next));
  if (!scenes.map_controller.attach) throw std::logic_error("world scenes registration: no map controller");
  // Only the address is kept, so the caller's object must outlive the list's use.
  registry().push_back(&scenes);
}

}  // namespace game
