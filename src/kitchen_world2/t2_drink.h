#pragma once
// A glass under its barrel: dragged to a customer when full; serving or throwing it away
// starts the next filling at once.
#include "kitchen/ready_to_serve_item.h"

namespace game {

class T2Drink : public ReadyToServeItem {
 public:
  ENGINE_COMPONENT(T2Drink)
  engine::Ref<engine::GameObject> fill_layer;  // its fill Image shows how full the glass is
  engine::Ref<engine::GameObject> top_layer_obj;
  engine::Ref<engine::GameObject> temp;

  void on_pointer_down() override;
  void on_pointer_up() override;
  void Reset() override;
};

}  // namespace game
