#pragma once
// The rules of the world-2 kitchen: where released pizzas, toppings, donuts and the ready-made
// dishes go, which ovens and fryers take what, how toppings and donuts land on their pizzas and
// plates, and what the bin does with drinks, soup and ice cream.
#include "kitchen/kitchen_rules.h"

namespace game {

const KitchenRules& world2_rules();

}  // namespace game
