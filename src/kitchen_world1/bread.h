#pragma once
// A loaf from the bread oven: served straight to a customer; a new one needs another press
// of the oven button.
#include "kitchen/ready_to_serve_item.h"

namespace game {

class Bread : public ReadyToServeItem {
 public:
  ENGINE_COMPONENT(Bread)
  void Reset() override;
};

}  // namespace game
