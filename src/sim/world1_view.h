#pragma once
// What a player sees of the world-1 restaurant at one moment: seated customers with their
// open orders and patience, stoves and what lies on them, plates, keep-warm burners, sources,
// ready drinks and loaves, the oven and the bin. Read through the driver, never changed.
#include <array>
#include <set>
#include <string>
#include <vector>

#include "platform/math.h"
#include "sim/seen_customers.h"
#include "sim/world1_stations.h"


namespace game::sim {

// A world-1 dish family: the two plated lines and the two ready-made items.
enum class Line { Kebab = 0, Bbq = 1, Coffee = 2, Bread = 3, None = 4 };
constexpr int kPlatedLines = 2;

// The line a dish of these components belongs to.
Line line_of_dish(const std::vector<std::string>& components);
// The main component id of a plated line ("kebab" or "bbq").
const char* main_component(Line line);

struct SeenMain {
  CookingItem* item;
  Line line;
  Stove* stove;     // the stove it lies on, or nullptr on a burner
  float burn_fill;  // how far its burn countdown has run, 0 on a burner
};

struct SeenPlate {
  World1Plate* plate;
  Line line;
  std::set<std::string> items;
  bool has_main;
  bool ready;  // draggable with a recognised dish
  std::string id;
};

struct World1View {
  std::vector<SeenCustomer> customers;  // seated and waiting, least patience first
  std::vector<SeenPlate> plates;        // unlocked, in scene order
  std::vector<SeenMain> cooked;         // cooked, not burnt, on a stove or a burner
  std::array<int, kPlatedLines> cooking{};     // raw items cooking, per line
  std::array<int, kPlatedLines> free_stoves{};  // unlocked stoves with nothing on them
  std::vector<CookingItem*> burnt;
  std::vector<Burner*> free_burners;
  std::array<CookingItem*, kPlatedLines> source{};
  std::vector<AddOn*> side_sources;  // unlocked side sources
  std::vector<ReadyToServeItem*> ready_items;
  engine::GameObject* oven_button = nullptr;
  bool oven_baking = false;
  Bin* bin = nullptr;
  std::string hint;                // the lesson hand: "tap", "drag" or ""
  engine::Vec3 hint_at{0, 0, 0};  // where the hand is

  static World1View look(World1Stations& stations);
};

// The component id a side source adds ("salad1", "sause2", ...), or "" for another object.
std::string side_component(const AddOn& side);

}  // namespace game::sim
