#pragma once
// Base of the machines that produce ready-to-serve items after a fixed time.
#include "platform/component.h"

namespace game {

class Maker : public engine::Component {
 public:
  ENGINE_COMPONENT(Maker)
  // Applies the stored upgrade level once, when the level scene starts.
  virtual void UpgradeItself() {}
};

}  // namespace game
