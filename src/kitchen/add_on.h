#pragma once
// A side or topping source: every release hands a new copy to the item manager and the
// source stays where it is.
#include <string>
#include <vector>

#include "kitchen/item.h"

namespace game {

class AddOn : public Item {
 public:
  ENGINE_COMPONENT(AddOn)
  std::vector<std::string> sp_list;  // picture per upgrade level

  void on_pointer_down() override { TapDrag::on_pointer_down(); }
  void on_pointer_up() override;
  virtual void UpgradeItself() {}

  void Start() override { UpgradeItself(); }
};

}  // namespace game
