#pragma once
// A pancake plate: a cooked pancake first, then any of honey, fruits and an ice-cream scoop,
// the scoop always drawn on top. Draggable half a second after the pancake lands. Open from
// world-3 level 4 once "t3_pan_cake_plate_upgrade" reaches its rank.
#include "kitchen_world3/t3_plate.h"

namespace game {

class T3CakePlate : public T3Plate {
 public:
  ENGINE_COMPONENT(T3CakePlate)
  T3CakePlate();
  bool cake_placed = false;
  bool honey_placed = false;
  bool fruits_placed = false;
  bool icecream_placed = false;
  engine::Ref<engine::GameObject> cake_ice_cream_obj;  // the scoop on the plate, if any

  void Reset() override;
  void PlaceCakeOnPlate(engine::GameObject& item);
  void PlaceHoneyOnPlate(engine::GameObject& item);
  void PlaceFruitsOnPlate(engine::GameObject& item);
  void PlaceIceCreamOnPlate(engine::GameObject& item);
  // Keeps the scoop drawn above honey and fruits whatever the order of placement.
  void SeLayers();
  engine::Routine DelayTimeCake();

 protected:
  Contact contact_with(engine::GameObject& item) const override;

 private:
  enum class Topping { Honey, Fruits, Scoop };
  void place_topping(engine::GameObject& item, Topping kind, bool& flag, const char* id);
};

}  // namespace game
