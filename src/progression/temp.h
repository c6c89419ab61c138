#pragma once
// Makes the pizza parlour the current table when its scene starts, however the scene was
// reached. It sets the index as the scene wakes, before any of its objects read it.
#include "platform/component.h"

namespace game {

class temp : public engine::Component {
 public:
  ENGINE_COMPONENT(temp)
  static constexpr int kTable = 1;

  void Awake() override;
};

}  // namespace game
