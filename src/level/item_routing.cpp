/*
 * Looks up a world's routing function in a three-entry table, where an index outside 0 to 2 gives
 * nullptr, just like a world without a kitchen.
 */
#include "level/item_routing.h"

#include <array>

namespace game {
namespace {

// Worlds 2 and 3 have no kitchen in this build.
std::array<ItemRoutingTable, 3>& routing_tables() {
  // Built on first use and shared by both functions below, so a swapped entry stays until it is
  // set again.
  static std::array<ItemRoutingTable, 3> tables = {&route_world1, nullptr, nullptr};
  return tables;
}

}  // namespace

ItemRoutingTable routing_table_for(int table_index) {
  if (table_index < 0 || table_index >= static_cast<int>(routing_tables().size())) return nullptr;
  return routing_tables()[static_cast<std::size_t>(table_index)];
}

void set_routing_table_for_tests(int table_index, ItemRoutingTable table) {
  if (table_index < 0 || table_index >= static_cast<int>(routing_tables().size())) return;
  routing_tables()[static_cast<std::size_t>(table_index)] = table;
}

}  // namespace game
