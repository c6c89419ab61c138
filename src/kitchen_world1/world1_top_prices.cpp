#include "kitchen_world1/world1_top_prices.h"

#include "kitchen_world1/world1_item_table.h"

namespace game::world1 {

std::optional<int> top_price_of(std::string_view component_id) {
  // Plates carry no price of their own; they add up what is put on them.
  if (component_id == "plate" || component_id == "plate2") return 0;
  // The coffee machine and the bread oven sell from the same maker rows.
  if (component_id == "coffee" || component_id == "bread") return kMakerRows.back().price;
  for (const ItemRow* row : {&kKebab, &kBbq, &kSalad1, &kSause1, &kSalad2, &kSause2}) {
    if (component_id == row->component_id) return row->price.back();
  }
  return std::nullopt;
}

}  // namespace game::world1
