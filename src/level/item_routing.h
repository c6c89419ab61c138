#pragma once
// The routing table of each world: where a released kitchen item goes. One table per world,
// chosen by the table index; each kitchen provides its own.
#include "platform/game_object.h"

namespace game {

class RestaurantManager;

using ItemRoutingTable = void (*)(RestaurantManager& manager, engine::GameObject& item);

void route_world1(RestaurantManager& manager, engine::GameObject& item);

// The table of a world by table index, or nullptr for a world whose kitchen is not built.
ItemRoutingTable routing_table_for(int table_index);

// Swaps the table of a world, so tests can route through a stand-in kitchen; restore it after.
void set_routing_table_for_tests(int table_index, ItemRoutingTable table);

}  // namespace game
