#pragma once
// What the scenes build for a world, registered beside its facts (`worlds/world_facts.h`):
// its kitchen, its map's controller, its upgrade cards, and what each of its components sells
// for at most. The scene list makes a level scene, a level map and an upgrade screen for every
// world registered here.
#include <optional>
#include <type_traits>
#include <string_view>
#include <vector>

#include "economy/dish_values.h"
#include "platform/scene.h"
#include "progression/level_map_manager.h"
#include "scenes/level_scene_parts.h"
#include "upgrades/upgrade_card.h"

namespace game {

// The controller of a world's level map: the object's name and the class it carries.
struct MapController {
  const char* name;  // "T1LevelManager"
  LevelMapManager& (*attach)(engine::GameObject& object, int table);
};

// A controller class of its own world, or `WorldMapManager` given the table.
template <class Controller>
LevelMapManager& attach_map_controller(engine::GameObject& object, int table) {
  if constexpr (std::is_constructible_v<Controller, int>) {
    return object.AddComponent<Controller>(table);
  } else {
    return object.AddComponent<Controller>();
  }
}

struct WorldScenes {
  int table;
  // The world's room, customers and kitchen; a null `build` for a world whose kitchen is not
  // in this build (its map is there, the world-selection screen shows it as being renovated).
  KitchenBuilder kitchen;
  MapController map_controller;
  WorldCardSlots cards;
  // A component's price at its highest upgrade (nothing for one the world does not have), for
  // the check that every level's target can be reached; null skips the check.
  std::optional<int> (*top_price_of)(std::string_view component_id);
  // Each component's first level, its making time with every upgrade and what it cannot be
  // served without, for the checks of the level data's stations, patience and clocks
  // (`economy/serving_checks.h`); null skips them.
  std::span<const KitchenComponent> (*kitchen_components)();
  // A component's price at the upgrades bought now, for what a level can pay the kitchen as it
  // is (the simulator's report); null: not known.
  std::optional<int> (*price_now_of)(std::string_view component_id) = nullptr;
};

// The scenes of world `table`, or nullptr.
const WorldScenes* world_scenes(int table);
const std::vector<const WorldScenes*>& all_world_scenes();
// Registers the scenes of the world registered last in the facts; the tables must match.
void add_world_scenes(const WorldScenes& scenes);

}  // namespace game
