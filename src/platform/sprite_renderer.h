#pragma once
// A picture drawn in the world at the object's transform. State only; the frontend draws it.
#include <string>

#include "platform/component.h"

namespace engine {

class SpriteRenderer : public Component {
 public:
  ENGINE_COMPONENT(SpriteRenderer)
  std::string sprite;          // picture id; empty draws nothing
  Color color;
  int sortingOrder = 0;        // higher draws on top
  Vec2 size{1, 1};             // world units at scale 1
};

}  // namespace engine
