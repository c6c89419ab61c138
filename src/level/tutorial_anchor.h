#pragma once
// What a lesson's anchor stands for: the object the step names as it is now (the stove the
// kebab cooks on, the plate it lies on, the customer who ordered it), or nothing while there
// is none. The hand points at it wherever it goes; an anchor without a target points at
// itself.
#include <functional>

#include "platform/component.h"

namespace game {

class TutorialAnchor : public engine::Component {
 public:
  ENGINE_COMPONENT(TutorialAnchor)
  std::function<engine::GameObject*()> target;
};

}  // namespace game
