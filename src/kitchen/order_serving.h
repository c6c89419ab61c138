#pragma once
// Anything a customer can be handed (plates and ready-made items): an order id, a price and
// XP.
#include <string>

#include "kitchen/tap_drag.h"

namespace game {

class RestaurantManager;

class OrderServing : public TapDrag {
 public:
  engine::Ref<RestaurantManager> restaurant_manager;
  std::string ID;
  int price = 0;
  int xp = 0;

  void SendToRestaurantManager(engine::GameObject& object);
  // Clears the thing after a customer took it or it was thrown away.
  virtual void Reset() {}
};

}  // namespace game
