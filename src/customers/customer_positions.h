#pragma once
// One seat of the restaurant.
#include "platform/component.h"

namespace game {

class CustomerPositions : public engine::Component {
 public:
  ENGINE_COMPONENT(CustomerPositions)
  bool is_free = true;
  engine::Vec3 position{0, 0, 0};  // the seat's local position, recorded when the scene starts

  void Awake() override;
};

}  // namespace game
