#pragma once
// Settings for an interface object and everything under it: with `blocksRaycasts` off, no
// press lands on any of them and presses go to what lies beneath.
#include "platform/component.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  ENGINE_COMPONENT(CanvasGroup)
  bool blocksRaycasts = true;
};

}  // namespace engine
