/*
 * Centres a grid of the active children on the parent's origin, counting them first because the
 * offsets depend on the number of rows.
 */
#include "platform/grid_layout.h"

#include <algorithm>

#include "platform/game_object.h"

namespace engine {

void GridLayout::Arrange() {
  const int cols = std::max(columns, 1);
  int placed = 0, rows = 0;
  for (const GameObject* child : transform().children()) {
    if (child->activeSelf()) ++placed;
  }
  // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
  rows = (placed + cols - 1) / cols;
  const float width = static_cast<float>(cols) * cell.x + static_cast<float>(cols - 1) * spacing.x;
  const float height = static_cast<float>(rows) * cell.y + static_cast<float>(std::max(rows - 1, 0)) * spacing.y;
  int index = 0;
  for (GameObject* child : transform().children()) {
    if (!child->activeSelf()) continue;
    const int col = index % cols, row = index / cols;
    // With 3 columns, cells 100 wide and spacing 10, width is 320 and the columns sit at -110, 0
    // and 110.
    const float x = -width / 2 + cell.x / 2 + static_cast<float>(col) * (cell.x + spacing.x);
    const float y = height / 2 - cell.y / 2 - static_cast<float>(row) * (cell.y + spacing.y);
    const Vec3 at = child->transform().localPosition();
    child->transform().setLocalPosition({x, y, at.z});
    ++index;
  }
}

}  // namespace engine
