#pragma once
// The donut source and its copies: a tap fries a copy on the first free fryer; a cooked donut
// is dragged onto a donut plate, a burnt one only into the bin. From world-2 level 17.
#include <string>
#include <vector>

#include "kitchen/cooking_item.h"

namespace game {

class T2Donut : public CookingItem {
 public:
  ENGINE_COMPONENT(T2Donut)
  std::string ID;                            // kept for the scene; unused
  engine::Ref<engine::GameObject> back_img;  // the source's container picture
  std::vector<std::string> back_sp_list;     // container picture per upgrade level

  void on_pointer_up() override;
  void UpgradeItself() override;
};

}  // namespace game
