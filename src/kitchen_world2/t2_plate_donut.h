#pragma once
// A donut plate: takes one cooked donut and is then served whole. It stays in the kitchen
// for the next donut. As many plates as fryers are open.
#include <string>
#include <vector>

#include "kitchen/plate.h"
#include "kitchen/plate_recipe.h"

namespace game {

class T2PlateDonut : public Plate {
 public:
  ENGINE_COMPONENT(T2PlateDonut)
  T2PlateDonut();
  bool donut_placed = false;
  std::vector<std::string> donut_plate_sp;  // plate picture per fryer upgrade level
  std::string plate_with_esperices;         // kept for the scene; unused

  void on_pointer_down() override { TapDrag::on_pointer_down(); }
  void Reset() override;
  void UpgardeItself() override;
  void PlaceDonutOnPlate(engine::GameObject& donut);

  void OnTriggerEnter(engine::BoxArea& other) override;
  void OnTriggerExit(engine::BoxArea& other) override;

 private:
  void show_plate_picture();
  const PlateRecipe* recipe_;
};

namespace world2 {

// A plate holds no id of its own and takes one donut; the fryer card opens as many plates as
// fryers.
extern const PlateRecipe kDonutPlate;

}  // namespace world2

}  // namespace game
