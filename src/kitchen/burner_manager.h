#pragma once
// Moves a cooked item from its stove to the first touched free burner.
#include <vector>

#include "platform/component.h"

namespace game {

class RestaurantManager;
class Burner;

class BurnerManager : public engine::Component {
 public:
  ENGINE_COMPONENT(BurnerManager)
  engine::Ref<RestaurantManager> restaurant_manager;
  std::vector<engine::Ref<Burner>> burners_list;  // search order

  bool CheckTriggerStates() const;
  void PlaceOnBurner(engine::GameObject& item);

 private:
  Burner* first_touched_free() const;
};

}  // namespace game
