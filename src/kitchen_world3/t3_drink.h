#pragma once
// A shake from the blender.
#include "kitchen_world3/t3_serving_item.h"

namespace game {

class T3Drink : public T3ServingItem {
 public:
  ENGINE_COMPONENT(T3Drink)
  engine::Ref<engine::GameObject> drink_pos;  // its serving spot
  engine::Vec3 position_in_blender{0, 0, 0};  // its resting place inside the blender

  engine::GameObject* serving_spot() const override { return drink_pos.get(); }
  engine::Vec3 resting_position() const override { return position_in_blender; }

 protected:
  void remember_resting_position(engine::Vec3 position) override { position_in_blender = position; }
};

}  // namespace game
