#pragma once
// What the three pancake toppings share (honey, fruits, ice-cream scoop): their picture on
// the plate depends on the pancake's shape, which follows the pancake's upgrade level.
#include "kitchen_world3/t3_topping.h"

namespace game {

class T3CakeTopping : public T3PlateTopping {
 public:
  // The topping on a pancake of shape 1, 2, 3: one entry per topping level.
  std::vector<std::string> plate_sp_shape_1, plate_sp_shape_2, plate_sp_shape_3;

 protected:
  void show_level(int level) override;
  void use_shape_pictures();
};

}  // namespace game
