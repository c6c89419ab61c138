/*
 * Blocks dragging of the used glass and has its machine pour the next one.
 */
#include "kitchen/coffee.h"

#include "kitchen/coffee_maker.h"

namespace game {

void Coffee::Reset() {
  ReadyToServeItem::Reset();
  drag_able = false;
  if (auto* machine = dynamic_cast<CoffeeMaker*>(maker.get())) machine->make_coffee();
}

}  // namespace game
