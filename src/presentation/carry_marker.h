#pragma once
// Shows what a click has picked up (play without dragging): a ring around the carried object,
// drawn over the kitchen, until a click puts it down or back.
#include "platform/component.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class CarryMarker : public engine::Component {
 public:
  ENGINE_COMPONENT(CarryMarker)
  static constexpr const char* kPicture = "carry_marker";
  static constexpr int kSortingOrder = 1500;  // over held items (1000), under the interface

  void Update() override;
};

// Adds the marker to a scene in which things can be carried.
void add_carry_marker(engine::Scene& scene);

}  // namespace game
