#pragma once
// Clips what lies below its object on a screen-space canvas to the rectangle of the object's
// Image: nothing under it is drawn or pressed outside that rectangle (a scrolling list).
#include "platform/component.h"

namespace engine {

class RectMask : public Component {
 public:
  ENGINE_COMPONENT(RectMask)
};

}  // namespace engine
