#pragma once
// What the two world-1 plates share: the lock by plate upgrade level, the touch highlight
// for their own kinds, and the placing of the main item, the salad and the sauce. Each plate
// names its base id, level key and components in its recipe: main item, salad, sauce.
#include <string>

#include "kitchen/plate.h"
#include "kitchen/plate_recipe.h"

namespace game {

class World1Plate : public Plate {
 public:
  explicit World1Plate(const PlateRecipe& recipe) : recipe_(&recipe) {}

  bool salad_placed = false;
  bool sause_placed = false;
  std::string plate_sp;              // empty plate
  std::string plate_with_esperices;  // plate with its main item

  void Reset() override;
  void UpgardeItself() override;
  void PlaceKebabOnPlate(engine::GameObject& item);
  void PlaceSaladOnPlate(engine::GameObject& item);
  void PlaceSauseOnPlate(engine::GameObject& item);

  void OnTriggerEnter(engine::BoxArea& other) override;
  void OnTriggerExit(engine::BoxArea& other) override;

  virtual bool& main_placed() = 0;
  const PlateRecipe& recipe() const { return *recipe_; }

 protected:
  virtual void after_main_placed() {}

 private:
  // Steps shared by the three placing operations; false when the component is already on.
  bool begin_placing(bool already_placed);
  void settle_item(engine::GameObject& item, int draw_order);
  void add_component(const char* id, bool& flag);

  const PlateRecipe* recipe_;
};

namespace world1 {

// The kebab plate ("plate": kebab, salad1, sause1) and the BBQ plate ("plate2": bbq, salad2,
// sause2), opened by their plate upgrade levels.
extern const PlateRecipe kKebabPlate;
extern const PlateRecipe kBbqPlate;

}  // namespace world1
}  // namespace game
