#pragma once
// The breakfast kitchen's rules for the shared level code: where a released item goes, which
// stove takes a raw item, which plate takes an item and how, and what the bin does.
#include "kitchen/kitchen_rules.h"

namespace game {

const KitchenRules& world3_rules();

}  // namespace game
