#pragma once
// A keep-warm spot: a cooked item put here no longer counts down. Bought through the
// steamer upgrade and usable from world-1 level 4.
#include "platform/component.h"

namespace game {

class Burner : public engine::Component {
 public:
  ENGINE_COMPONENT(Burner)
  bool is_trigger = false;
  bool is_free = true;
  int steamer_number = 0;
  bool is_locked = true;
  engine::Ref<engine::GameObject> lock_sprite;

  void Start() override { UpgardeItself(); }
  void UpgardeItself();
  void ResetBurner();

  void OnTriggerEnter(engine::BoxArea& other) override;
  void OnTriggerExit(engine::BoxArea& other) override;
};

}  // namespace game
