/*
 * Finds a world's scenes by using the table index as the row number, so reordering the rows would
 * give worlds each other's scenes.
 */
#include "level/world_scenes.h"

#include <array>

namespace game {
namespace {

constexpr std::array<WorldScenes, 3> kWorlds = {{
    {"GamePlay", "UpgradeScene", "LevelMap", 6, 3, 40},
    {"PizzaTable", "T2UpgradeScene", "T2LevelMap", 9, 7, 50},
    {"Table3", "T3UpgradeScene", "T3LevelMap", 10, 11, 50},
}};

}  // namespace

const WorldScenes* world_scenes(int table) {
  if (table < 0 || table >= static_cast<int>(kWorlds.size())) return nullptr;
  return &kWorlds[static_cast<std::size_t>(table)];
}

}  // namespace game
