#pragma once
// An egg plate: a fried egg with up to three sides (toast, steak, fries). Every component
// jumps on; the plate can be moved half a second after its egg has landed, so a plate
// without an egg is never served. Open once "t3_egg_plate_spaces_upgrade" reaches its rank.
#include "kitchen_world3/t3_plate.h"

namespace game {

class T3EggPlate : public T3Plate {
 public:
  ENGINE_COMPONENT(T3EggPlate)
  T3EggPlate();
  bool egg_placed = false;
  bool bread_placed = false;
  bool fries_placed = false;
  bool steak_placed = false;

  void Reset() override;
  void PlaceBreadOnPlate(engine::GameObject& item);
  void PlaceSteakOnPlate(engine::GameObject& item);
  void PlaceFriesOnPlate(engine::GameObject& item);
  void PlaceEggOnPlate(engine::GameObject& item);
  engine::Routine DelayTimeEgg();
  engine::Routine DelayTimeAddons();

 protected:
  Contact contact_with(engine::GameObject& item) const override;

 private:
  enum class Part { Egg, Toast, Side };
  void place(engine::GameObject& item, Part part, bool& flag, const char* id, const std::string& picture);
};

}  // namespace game
