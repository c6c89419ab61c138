#pragma once
// A pie plate: a pie from the oven first, then any of mango, strawberry and cream. Draggable
// half a second after the pie lands. Open from world-3 level 8 once "t3_pie_spaces_upgrade"
// reaches its rank.
#include "kitchen_world3/t3_plate.h"

namespace game {

class T3PiePlate : public T3Plate {
 public:
  ENGINE_COMPONENT(T3PiePlate)
  T3PiePlate();
  bool pie_placed = false;
  bool mango_placed = false;
  bool strawberry_placed = false;
  bool cream_placed = false;

  void Reset() override;
  void PlacePieOnPlate(engine::GameObject& pie);
  void PlaceMangoOnPlate(engine::GameObject& item);
  void PlaceStrawberryOnPlate(engine::GameObject& item);
  void PlaceCreamOnPlate(engine::GameObject& item);
  engine::Routine DelayTimePie();
  engine::Routine DelayTimeAddons();

 protected:
  Contact contact_with(engine::GameObject& item) const override;

 private:
  struct Hop {
    float raise;
    float height;
  };
  void place_topping(engine::GameObject& item, bool& flag, const char* id, const std::string& picture, Hop hop);
};

}  // namespace game
