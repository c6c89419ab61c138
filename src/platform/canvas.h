#pragma once
// Root of interface objects. On a screen-space canvas, positions below it are pixels of the
// virtual screen with the origin at its centre and y up; a world-space canvas is an ordinary
// object whose scale turns canvas units into world units.
#include "platform/component.h"

namespace engine {

class Canvas : public Component {
 public:
  ENGINE_COMPONENT(Canvas)
  bool screenSpace = true;
  int sortingOrder = 0;  // between screen-space canvases; higher draws on top
};

}  // namespace engine
