#pragma once
// What a player sees of the world-1 restaurant at one moment: seated customers with their
// open orders and patience, stoves and what lies on them, plates, keep-warm burners, sources,
// ready drinks and loaves, the oven and the bin. Read through the driver, never changed.
#include <array>
#include <set>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/ref.h"
#include "sim/driver.h"

namespace game {
class AddOn;
class Bin;
class BreadBtn;
class BreadMaker;
class Burner;
class CookingItem;
class Customer;
class ReadyToServeItem;
class Stove;
class World1Plate;
}  // namespace game

namespace game::sim {

// A world-1 dish family: the two plated lines and the two ready-made items.
enum class Line { Kebab = 0, Bbq = 1, Coffee = 2, Bread = 3, None = 4 };
constexpr int kPlatedLines = 2;

// The line a dish of these components belongs to.
Line line_of_dish(const std::vector<std::string>& components);
// The main component id of a plated line ("kebab" or "bbq").
const char* main_component(Line line);

struct SeenCustomer {
  Customer* customer;
  float patience;  // bar height, 1 full .. 0 empty
  std::vector<std::string> open_orders;
};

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

// The fixed objects of a world-1 restaurant, found once per scene, and the skewers seen on
// stoves (which can move on to burners). Looking the scene over every time would cost more
// than playing it.
struct World1Stations {
  engine::Ref<Bin> bin;  // also tells whether the scene is still the one looked at
  std::vector<engine::Ref<Customer>> customers;
  std::vector<engine::Ref<Stove>> stoves;
  std::vector<engine::Ref<World1Plate>> plates;
  std::vector<engine::Ref<CookingItem>> sources;
  std::vector<engine::Ref<AddOn>> sides;
  std::vector<engine::Ref<Burner>> burners;
  std::vector<engine::Ref<ReadyToServeItem>> ready_items;
  std::vector<engine::Ref<BreadMaker>> ovens;
  engine::Ref<BreadBtn> oven_button;
  std::vector<engine::Ref<CookingItem>> skewers;  // copies seen on stoves, until destroyed

  // True when the stations belong to the scene now loaded.
  bool current() const { return static_cast<bool>(bin); }
  static World1Stations find(Driver& driver);
  // Remembers the skewers now on stoves and forgets destroyed ones.
  void track_skewers();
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
