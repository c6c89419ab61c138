#include "worlds/world_facts.h"

namespace game {
namespace {

constexpr std::array<int, 7> kWorld1Lessons = {1, 4, 8, 9, 11, 12, 18};
constexpr std::array<int, 1> kWorld2Lessons = {1};  // the pizza lesson

// World 1 walks at 2 units per second, the others at 4; the seats, markers and pile height
// of worlds 2 and 3 follow their restaurants' pictures.
constexpr CustomerLayout kWorld1Customers{{-4.5f, -1.5f, 1.5f, 4.5f}, 2.0f, -7.11f, 8.0f, 2.0, 0.562f};
// The customers of worlds 2 and 3 stand a little lower than world 1's, so an order bubble
// popping in (it overshoots its size for a moment) stays clear of the top bar.
constexpr CustomerLayout kOtherCustomers{{-4.5f, -1.5f, 1.5f, 4.5f}, 1.85f, -7.11f, 8.0f, 4.0, 0.82f};

constexpr std::array<WorldFacts, 3> kWorlds = {{
    {0, "GamePlay", "UpgradeScene", "LevelMap", 6, 3, 40, kWorld1Customers, kWorld1Lessons, "world1"},
    {1, "PizzaTable", "T2UpgradeScene", "T2LevelMap", 9, 7, 50, kOtherCustomers, kWorld2Lessons, "world2"},
    {2, "Table3", "T3UpgradeScene", "T3LevelMap", 10, 11, 50, kOtherCustomers, {}, "world3"},
}};

}  // namespace

const WorldFacts* world_facts(int table) {
  if (table < 0 || table >= static_cast<int>(kWorlds.size())) return nullptr;
  return &kWorlds[static_cast<std::size_t>(table)];
}

std::span<const WorldFacts> all_worlds() { return kWorlds; }

const WorldFacts* world_of_level_scene(std::string_view scene) {
  for (const WorldFacts& world : kWorlds)
    if (scene == world.level_scene) return &world;
  return nullptr;
}

}  // namespace game
