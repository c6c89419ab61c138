#pragma once
// A soup bowl: filled by its maker's batch, dragged to a customer, hidden until the next batch.
#include "kitchen/ready_to_serve_item.h"

namespace game {

class T2Soop : public ReadyToServeItem {
 public:
  ENGINE_COMPONENT(T2Soop)
  engine::Ref<engine::GameObject> top_layer_obj;
  engine::Ref<engine::GameObject> temp;

  void on_pointer_down() override;
  void on_pointer_up() override;
  void Reset() override;
  // Full and draggable, at the end of a batch.
  void Fill();
};

}  // namespace game
