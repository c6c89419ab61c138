#pragma once
// The row of one kitchen item, the same in every world: the component id it adds to a dish,
// its upgrade key, its price and XP per upgrade level, and the level of its world from which
// the kitchen offers it.
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "kitchen/kitchen_support.h"
#include "state/pref.h"

namespace game {

struct ItemRow {
  const char* component_id;  // what it adds to a plate's items and to an order
  const IntPref* level_key;  // its upgrade; null for an item without one
  std::array<int, 3> price;  // at upgrade level 0, 1, 2
  int xp;
  int open_from;             // the world's level counter from which it is offered; 0: always

  // Whether the kitchen offers it at the world's level counter.
  bool open_at(int level_counter) const { return level_counter >= open_from; }
  // Its upgrade level (see `kitchen::level_of`); 0 for an item without an upgrade.
  int level() const { return level_key ? kitchen::level_of(*level_key) : 0; }
  int price_at(int level) const { return price[static_cast<std::size_t>(level)]; }
  int top_price() const { return price.back(); }
};

// The highest price of the row whose component is `component_id`, or nothing.
inline std::optional<int> top_price_in(std::span<const ItemRow* const> rows, std::string_view component_id) {
  for (const ItemRow* row : rows)
    if (component_id == row->component_id) return row->top_price();
  return std::nullopt;
}

// The price at its upgrade level now of the row whose component is `component_id`, or nothing.
inline std::optional<int> price_now_in(std::span<const ItemRow* const> rows, std::string_view component_id) {
  for (const ItemRow* row : rows)
    if (component_id == row->component_id) return row->price_at(row->level());
  return std::nullopt;
}

}  // namespace game
