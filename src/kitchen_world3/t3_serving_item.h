#pragma once
// What a shake and an ice-cream cup share: made in batches, each waits small and hidden
// inside its maker, jumps out to its own serving spot when a batch is done, and goes back
// inside when it is served or thrown away.
#include "kitchen/ready_to_serve_item.h"

namespace game {

class T3ServingItem : public ReadyToServeItem {
 public:
  engine::Ref<engine::GameObject> top_layer_obj;
  engine::Ref<engine::GameObject> temp;  // display parent while held
  bool ready_to_serve = false;            // standing at its serving spot

  // Its serving spot and its resting place inside the maker, recorded as the scene starts:
  // right after it is built, so every frame sees them.
  void Awake() override;
  void Start() override {}
  // A press during the come-out ends the jump and the growth at their end state.
  void on_pointer_down() override;
  void on_pointer_up() override;
  // Back inside the maker; a jump or growth still running is stopped, or it would carry the
  // item back out.
  void Reset() override;

  // The maker's finished batch: out to the serving spot, full size, ready to drag.
  void come_out();

  virtual engine::GameObject* serving_spot() const = 0;
  virtual engine::Vec3 resting_position() const = 0;

 protected:
  virtual void remember_resting_position(engine::Vec3 position) = 0;
};

}  // namespace game
