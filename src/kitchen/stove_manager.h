#pragma once
// Places a dropped item on the first stove in list order that its kitchen's stove rows allow.
#include <vector>

#include "kitchen/stove_row.h"
#include "platform/component.h"

namespace game {

class RestaurantManager;
class Stove;

class StoveManager : public engine::Component {
 public:
  ENGINE_COMPONENT(StoveManager)
  engine::Ref<RestaurantManager> restaurant_manager;
  std::vector<engine::Ref<Stove>> stoves;  // search order
  StoveRules rules;                        // the kitchen's stove rows, set by its builder

  void SendItemDown(engine::GameObject& object);
  // True while a stove that keeps a touched flag (a pizza oven) is touched and free.
  bool CheckStoveTriggerStates() const;
  void SendItemUP(engine::GameObject& /*object*/) {}
};

}  // namespace game
