#pragma once
// A coffee glass: served straight to a customer; its machine refills it after each serving.
#include "kitchen/ready_to_serve_item.h"

namespace game {

class Coffee : public ReadyToServeItem {
 public:
  ENGINE_COMPONENT(Coffee)
  void Reset() override;
};

}  // namespace game
