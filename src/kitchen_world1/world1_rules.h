#pragma once
// The rules of the world-1 kitchen: where released items go, which stoves take which skewer,
// how items land on the kebab and BBQ plates, and what the bin does with coffee and bread.
#include "kitchen/kitchen_rules.h"

namespace game {

const KitchenRules& world1_rules();

}  // namespace game
