/*
 * Resets a loaf, then hides it and blocks dragging until the next bake.
 */
#include "kitchen_world1/bread.h"

#include "kitchen/kitchen_support.h"

namespace game {

void Bread::Reset() {
  ReadyToServeItem::Reset();
  drag_able = false;
  kitchen::show_sprite(gameObject(), false);
}

}  // namespace game
