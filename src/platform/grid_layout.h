#pragma once
// Places the active children of its object in a grid, in sibling order: left to right, then
// top to bottom, from the top-left cell. Moving a child to the front or the back of its
// siblings moves it to the first or last cell. Positions are canvas units.
#include "platform/component.h"

namespace engine {

class GridLayout : public Component {
 public:
  ENGINE_COMPONENT(GridLayout)
  int columns = 1;
  Vec2 cell{100, 100};
  Vec2 spacing{0, 0};

  void Awake() override { Arrange(); }
  void Update() override { Arrange(); }
  // Places the children now.
  void Arrange();
};

}  // namespace engine
