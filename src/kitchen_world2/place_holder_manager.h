#pragma once
// All pizza places of both shapes: sets new bases on free places and moves baked pizzas
// between ovens and places. The list order is the search order.
#include <vector>

#include "platform/component.h"

namespace game {

class PlateManager;
class T2PlaceHolder;
class T2PizzaPlate;

class PlaceHolderManager : public engine::Component {
 public:
  ENGINE_COMPONENT(PlaceHolderManager)
  engine::Ref<PlateManager> plate_manager;
  std::vector<engine::Ref<T2PlaceHolder>> placeHolders;

  // A new copy from a base source: onto the first free place of its shape, or destroyed.
  void SendPlateDown(engine::GameObject& pizza);
  // A baked pizza: onto the first free place of its shape, leaving its oven or old place.
  void SendPizzaToPlace(engine::GameObject& pizza);
  // Some free place is touched by a baked pizza.
  bool CheckTriggerState() const;

 private:
  T2PlaceHolder* first_free_place_for(const T2PizzaPlate& pizza) const;
  static void take(T2PlaceHolder& place, T2PizzaPlate& pizza);
};

}  // namespace game
