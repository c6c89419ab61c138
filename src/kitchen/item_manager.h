#pragma once
// Hands released ingredients and add-ons to the level's router.
#include "platform/component.h"

namespace game {

class RestaurantManager;

class ItemManager : public engine::Component {
 public:
  ENGINE_COMPONENT(ItemManager)
  engine::Ref<RestaurantManager> restaurant_manager;

  void SendItemUP(engine::GameObject& object);
  void SendItemDown(engine::GameObject& /*object*/) {}
};

}  // namespace game
