#pragma once
// Receives every item the router sends towards the plates and decides, by the item's kind
// and the world, which plate takes it and how it is attached.
#include <vector>

#include "platform/component.h"

namespace game {

class RestaurantManager;
class Plate;

class PlateManager : public engine::Component {
 public:
  ENGINE_COMPONENT(PlateManager)
  engine::Ref<RestaurantManager> restaurant_manager;
  std::vector<engine::Ref<Plate>> plates;  // search order

  void SendItemUP(engine::GameObject& object);
  void SendItemDown(engine::GameObject& object);
  void Level4Call();
};

}  // namespace game
