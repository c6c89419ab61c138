#pragma once
// Receives every item the router sends towards the plates and decides, by its kitchen's plate
// rows, which plate takes it and how it is attached.
#include <vector>

#include "kitchen/plate_row.h"
#include "platform/component.h"

namespace game {

class RestaurantManager;
class Plate;

class PlateManager : public engine::Component {
 public:
  ENGINE_COMPONENT(PlateManager)
  engine::Ref<RestaurantManager> restaurant_manager;
  std::vector<engine::Ref<Plate>> plates;  // search order
  PlateTable rows;                         // the kitchen's plate rows, set by its builder

  void SendItemUP(engine::GameObject& object);
  void SendItemDown(engine::GameObject& object);
  void Level4Call();
};

}  // namespace game
