#pragma once
// What tells one world from another outside its kitchen: its scenes and their numbers, its
// saved keys, its price, how its screens look, where its customers walk and sit, its lessons
// and the level data it must define. One row per world, by table index; menus, maps, upgrade
// screens, the level, the economy check, both programs, the simulator and the monkey read it
// and loop over the registered worlds. What the scenes build for a world (its kitchen, its
// upgrade cards) is registered beside it in `scenes/world_scenes.h`, the bot's skills in
// `sim/world_registry.h`.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "state/pref.h"
#include "worlds/lessons.h"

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

// How a world is bought on the world-selection screen, and the names of its unlock dialog's
// objects there (worlds 2 and 3 keep their crossed names: world 2 sells in "T3DialogueBox").
struct WorldPrice {
  const IntPref* open_flag;  // 1 once bought; null for a world open from the start
  int coins;
  int gems;
  int min_xp_level;
  const char* dialog;
  const char* unlock_now;
  const char* xp_notice;
};

// The world's card on the world-selection screen.
struct WorldCard {
  const char* name;
  const char* tagline;
  const char* closed_picture;
  const char* open_picture;
  const char* menu_name;  // in the main menu's line of restaurants: "Kebab & BBQ"
};

// The level map's look, and its rewards: coin videos and achievement rewards redraw the top
// bar of some maps only (world 3's not), and a map where they do offers the map-coins video,
// the others the gems video.
struct MapTheme {
  const char* title;
  const char* background;
  engine::Color backdrop;
  engine::Color road;
  bool rewards_redraw_top_bar;
  bool spin_wheel;
};

// A loading-screen number that leads to one of the world's scenes.
struct LoadingRoute {
  enum class To { Upgrade, Map, Level };
  int number;
  To to;
  bool advert;  // the screen asks for an interstitial on the way
};

// The loading-screen numbers the world's screens use; kDirect opens the scene without it.
struct WorldLoading {
  static constexpr int kDirect = -1;
  int level_start;   // a level button of the map
  int replay;        // a replay of a level that goes through the advert
  int next;          // the next button of a won level
  int upgrade_play;  // the play button of the upgrade screen (kDirect: straight to the map)
  std::span<const LoadingRoute> routes;
};

// A run of order ids: "T2_A" and 8 are "T2_A1" … "T2_A8".
struct OrderIdRun {
  const char* prefix;
  int count;
};

// An upgrade key that picks component pictures, with its highest value.
struct PictureKey {
  const char* key;
  int highest;
};

struct WorldFacts {
  int table;                  // table index: 0, 1, 2, …
  const char* level_scene;    // "GamePlay", "PizzaTable", "Table3"
  const char* upgrade_scene;
  const char* level_map;
  int level_count;
  // Saved progress, under the keys saves already hold.
  const IntPref* level_lock;    // the highest open level
  const LevelPrefs* ratings;    // stars won per level
  const LevelPrefs* won_paces;  // the fastest pace each level was won at
  WorldPrice price;
  // Screens.
  WorldCard card;
  MapTheme map;
  const char* upgrade_title;
  bool upgrade_close_to_map;  // the upgrade screen's close goes to this world's map, not back
  WorldLoading loading;
  // The level.
  CustomerLayout customers;
  std::span<const int> tutorial_levels;  // level numbers on which lessons may run
  std::span<const LessonStep> lessons;
  std::span<const LessonOpening> lesson_openings;
  std::span<const LessonFlag> lesson_flags;
  std::span<const ServingEndsLesson> serving_ends_lessons;
  int star_chef_from_level;   // a rich win counts for the Star_Chef achievement from this level on
  bool last_level_dialogue;   // winning the last level shows the "last level" dialog
  std::span<const char* const> cold_drinks;  // order ids that count as cold drinks served
  // The level data the world must define.
  std::span<const OrderIdRun> order_ids;  // in matching order
  std::span<const PictureKey> picture_keys;

  bool bought() const { return !price.open_flag || *price.open_flag == 1; }
  bool is_for_sale() const { return price.open_flag != nullptr; }
};

// The facts of a world by table index, or nullptr for any other index.
const WorldFacts* world_facts(int table);
// Every registered world, in table order.
const std::vector<const WorldFacts*>& all_worlds();
int world_count();
// The world whose level scene is `scene`, or nullptr; the same for the upgrade screen and map.
const WorldFacts* world_of_level_scene(std::string_view scene);
const WorldFacts* world_of_upgrade_scene(std::string_view scene);
const WorldFacts* world_of_level_map(std::string_view scene);
// The order ids a world must define, in matching order.
std::vector<std::string> order_ids_of(const WorldFacts& world);
// The registered worlds' numbers as a help text says them: "1, 2 or 3".
std::string world_numbers_text();
// Each registered world's levels as a help text says them, neighbours with as many levels
// together: "world 1: 1-40, worlds 2 and 3: 1-50".
std::string level_ranges_text();

// Registers one more world after the three of the game. Its table must be the next index and
// its rows must outlive every use (static data); a wrong table is a programming fault and
// throws std::logic_error.
void add_world(const WorldFacts& world);

}  // namespace game
