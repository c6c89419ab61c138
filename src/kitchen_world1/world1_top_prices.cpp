#include "kitchen_world1/world1_top_prices.h"

#include <utility>

#include "kitchen_world1/world1_item_table.h"

namespace game::world1 {

std::optional<int> top_price_of(std::string_view component_id) {
  // Plates carry no price of their own; they add up what is put on them.
  if (component_id == "plate" || component_id == "plate2") return 0;
  // The coffee machine and the bread oven sell from the same maker rows.
  if (component_id == "coffee" || component_id == "bread") return kMakerRows.back().price;
  const std::pair<std::string_view, const ItemRow*> rows[] = {{"kebab", &kKebab},   {"bbq", &kBbq},
                                                               {"salad1", &kSalad1}, {"sause1", &kSause1},
                                                               {"salad2", &kSalad2}, {"sause2", &kSause2}};
  for (const auto& [id, row] : rows) {
    if (component_id == id) return row->price.back();
  }
  return std::nullopt;
}

}  // namespace game::world1
