#pragma once
// The rules a world's kitchen brings to the shared level and kitchen code: its routing table,
// stove rows, plate rows and bin rows. The world's kitchen builder hands them to the level's
// managers with `set_kitchen_rules`; the shared managers run whichever rows they were given.
#include "kitchen/bin_row.h"
#include "kitchen/plate_row.h"
#include "kitchen/stove_row.h"
#include "level/route_row.h"

namespace game {

class RestaurantManager;

struct KitchenRules {
  RouteTable routing;
  StoveRules stoves;
  PlateTable plates;
  BinTable bin;
};

// Gives the level driver its routing table and the stove manager, plate manager and bin it
// refers to their rows. Wire those references first; a manager the level lacks is skipped.
void set_kitchen_rules(const KitchenRules& rules, RestaurantManager& manager);

}  // namespace game
