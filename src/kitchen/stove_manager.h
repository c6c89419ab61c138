#pragma once
// Places a raw item on the first stove in list order that can take it.
#include <vector>

#include "platform/component.h"

namespace game {

class RestaurantManager;
class Stove;

class StoveManager : public engine::Component {
 public:
  ENGINE_COMPONENT(StoveManager)
  engine::Ref<RestaurantManager> restaurant_manager;
  std::vector<engine::Ref<Stove>> stoves;  // search order

  void SendItemDown(engine::GameObject& object);
  // True when a free pizza oven is under the dragged item (no pizza ovens in world 1).
  bool CheckStoveTriggerStates() const;
  void SendItemUP(engine::GameObject& /*object*/) {}
};

}  // namespace game
