#pragma once
// The toast source of the egg plates: the toaster makes three slices at a time and switches
// the source off once they are taken. Open from world-3 level 9.
#include <string>
#include <vector>

#include "kitchen_world3/t3_topping.h"

namespace game {

class T3BreadMaker;

class T3Bread : public T3Topping {
 public:
  ENGINE_COMPONENT(T3Bread)
  engine::Ref<T3BreadMaker> BreadMaker;
  std::vector<std::string> bread_in_egg_plate_sp;  // toast on the egg plate, per level
  engine::Ref<engine::GameObject> bread_plate;     // the dish under the source

  const ItemRow& row() const override { return t3::kToast; }
  void ReloadBread();
  void DescreseBreadNumber();

 protected:
  engine::GameObject* dish() const override { return bread_plate.get(); }
  void show_level(int level) override;
};

}  // namespace game
