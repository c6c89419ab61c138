#include "kitchen_world1/world1_top_prices.h"

#include <utility>

#include "kitchen_world1/world1_item_table.h"

namespace game::world1 {

namespace {

// Skewers cook on their stoves, coffee and pies come from their machines; plates and sides are
// taken as they are. The BBQ plates open with the BBQ. A plate is built around its skewer and
// serves nothing without it; a skewer and a side are served on their plate.
constexpr KitchenComponent kTimings[] = {
    {"plate", 1, 0, "kebab"},
    {"plate2", level_from_counter(kBbq.open_from), 0, "bbq"},
    {"kebab", level_from_counter(kKebab.open_from), kKebabCookSeconds, "plate"},
    {"bbq", level_from_counter(kBbq.open_from), kBbqCookSeconds, "plate2"},
    {"salad1", level_from_counter(kSalad1.open_from), 0, "plate"},
    {"sause1", level_from_counter(kSause1.open_from), 0, "plate"},
    {"salad2", level_from_counter(kSalad2.open_from), 0, "plate2"},
    {"sause2", level_from_counter(kSause2.open_from), 0, "plate2"},
    {"coffee", 1, kMakerRows.back().ready_time},
    {"bread", kPiesAfterLevel + 1, kMakerRows.back().ready_time},
};

}  // namespace

std::span<const KitchenComponent> kitchen_components() { return kTimings; }

std::optional<int> top_price_of(std::string_view component_id) {
  // Plates carry no price of their own; they add up what is put on them.
  if (component_id == "plate" || component_id == "plate2") return 0;
  // The coffee machine and the bread oven sell from the same maker rows.
  if (component_id == "coffee" || component_id == "bread") return kMakerRows.back().price;
  return top_price_in(kItemRows, component_id);
}

std::optional<int> price_now_of(std::string_view component_id) {
  if (component_id == "plate" || component_id == "plate2") return 0;
  if (component_id == "coffee" || component_id == "bread") {
    const IntPref& key = component_id == "coffee" ? Preferences::coffeeUpdate : Preferences::PieUpdate;
    return kMakerRows[static_cast<std::size_t>(kitchen::level_of(key))].price;
  }
  return price_now_in(kItemRows, component_id);
}

}  // namespace game::world1
