#pragma once
// What tells one world from another outside its kitchen: its scenes, its number of levels,
// where its customers walk and sit, its lesson levels and the bot's skills for it. One row
// per world, by table index; the game, both programs, the simulator and the monkey read it.
#include <array>
#include <span>
#include <string_view>

namespace game {

// Where the customers of a world walk and sit, in world units.
struct CustomerLayout {
  std::array<float, 4> seat_x;  // the four seats, in seat order
  float seat_y;
  float entrance_x;    // the marker "left_pos": figures wait here and come back here
  float exit_x;        // the marker "right_pos": figures walk out to here
  double walk_speed;   // units per second, walking in and out
  float coin_pile_y;   // a served customer's coin pile lies at this height on its seat
};

struct WorldFacts {
  int table;                  // table index: 0, 1, 2
  const char* level_scene;    // "GamePlay", "PizzaTable", "Table3"
  const char* upgrade_scene;
  const char* level_map;
  int replay_loading_number;  // loading-screen number of a replay that goes through the advert
  int next_loading_number;    // the same for the next button
  int level_count;
  CustomerLayout customers;
  std::span<const int> tutorial_levels;  // level numbers on which lessons may run
  const char* bot_skills;     // the simulator's skill set for this kitchen; nullptr while it has none
};

// The facts of a world by table index, or nullptr for any other index.
const WorldFacts* world_facts(int table);
// Every world, in table order.
std::span<const WorldFacts> all_worlds();
// The world whose level scene is `scene`, or nullptr.
const WorldFacts* world_of_level_scene(std::string_view scene);

}  // namespace game
