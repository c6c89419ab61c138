#pragma once
// An ice-cream cup from the fridge.
#include "kitchen_world3/t3_serving_item.h"

namespace game {

class T3IceCream : public T3ServingItem {
 public:
  ENGINE_COMPONENT(T3IceCream)
  engine::Ref<engine::GameObject> ice_pos;   // its serving spot
  engine::Vec3 position_in_fridge{0, 0, 0};  // its resting place inside the fridge

  engine::GameObject* serving_spot() const override { return ice_pos.get(); }
  engine::Vec3 resting_position() const override { return position_in_fridge; }

 protected:
  void remember_resting_position(engine::Vec3 position) override { position_in_fridge = position; }
};

}  // namespace game
