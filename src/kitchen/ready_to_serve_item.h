#pragma once
// A dish made by a machine (coffee, bread): dragged straight to a customer or the bin.
#include "kitchen/order_serving.h"

namespace game {

class Maker;

class ReadyToServeItem : public OrderServing {
 public:
  ENGINE_COMPONENT(ReadyToServeItem)
  engine::Ref<Maker> maker;
  bool isReadyToServe = false;  // kept for the scene; unused
  float readyTime = 0;          // kept for the scene; unused

  void Start() override;
  void on_pointer_up() override;
};

}  // namespace game
