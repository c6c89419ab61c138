#pragma once
// The world-1 stations a simulated player keeps an eye on, found once per scene.
#include <vector>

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

}  // namespace game::sim
