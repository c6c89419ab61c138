/*
 * Offers a released item to the table's rows, top down.
 */
#include "level/route_row.h"

namespace game {

bool route_item(RouteTable table, RestaurantManager& manager, engine::GameObject& item) {
  for (const RouteRow& row : table) {
    // The kind is tested first, so a condition sees only items of its row's kind.
    if (!row.is_kind(item) || !row.condition(manager, item)) continue;
    for (const RouteAction action : row.actions) {
      if (!action || item.is_destroying()) break;
      action(manager, item);
    }
    return true;
  }
  return false;
}

}  // namespace game
