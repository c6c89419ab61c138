#pragma once
// One row of a kitchen's routing table: which released items it is for, when it applies and
// what is done with the item, in order. The level driver tries the rows from the top and the
// first whose kind and condition hold acts; each world's kitchen brings its own table.
#include <array>
#include <span>

#include "platform/game_object.h"

namespace game {

class RestaurantManager;

using RouteKind = bool (*)(engine::GameObject& item);
using RouteCondition = bool (*)(RestaurantManager& manager, engine::GameObject& item);
using RouteAction = void (*)(RestaurantManager& manager, engine::GameObject& item);

struct RouteRow {
  RouteKind is_kind;
  RouteCondition condition;
  // Run in order (a pie is offered to the plates, then to the customers); an empty entry
  // ends the list. An item destroyed by one action is not handed to the next.
  std::array<RouteAction, 2> actions;
};

using RouteTable = std::span<const RouteRow>;

// Runs the first row of `table` that matches `item`; false when none does.
bool route_item(RouteTable table, RestaurantManager& manager, engine::GameObject& item);

}  // namespace game
