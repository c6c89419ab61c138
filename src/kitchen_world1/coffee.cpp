/*
 * Makes a reset glass undraggable and has its coffee machine, if it has one, pour again.
 */
#include "kitchen_world1/coffee.h"

#include "kitchen_world1/coffee_maker.h"

namespace game {

void Coffee::Reset() {
  ReadyToServeItem::Reset();
  drag_able = false;
  if (auto* machine = dynamic_cast<CoffeeMaker*>(maker.get())) machine->make_coffee();
}

}  // namespace game
