#pragma once
// The ice cream: the source is itself the served item and never runs out. From world-2
// level 30.
#include <string>
#include <vector>

#include "kitchen/ready_to_serve_item.h"

namespace game {

class T2IceCream : public ReadyToServeItem {
 public:
  ENGINE_COMPONENT(T2IceCream)
  engine::Ref<engine::GameObject> Back_Img;  // container picture
  std::vector<std::string> back_sp_list;     // container per upgrade level
  std::vector<std::string> sp_list;          // the ice cream per upgrade level

  void Start() override;
  void UpgradeItself();
  void on_pointer_down() override;
  void on_pointer_up() override;
  void Reset() override { drag_able = true; }
};

}  // namespace game
