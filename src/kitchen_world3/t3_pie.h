#pragma once
// A baked pie. The oven's slots hold templates that are shown while baking and copied when
// done; only the copies leave the oven, each sent by itself onto the first free pie plate.
#include <string>
#include <vector>

#include "kitchen/ready_to_serve_item.h"

namespace game {

class T3Pie : public ReadyToServeItem {
 public:
  ENGINE_COMPONENT(T3Pie)
  std::vector<std::string> plate_sp;  // the pie on a plate, per pie level
  engine::Ref<engine::GameObject> top_layer_obj;
  engine::Ref<engine::GameObject> temp;

  void on_pointer_down() override;
  void on_pointer_up() override;
};

}  // namespace game
