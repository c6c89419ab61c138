#include "kitchen_world3/world3_top_prices.h"

#include "kitchen_world3/t3_item_table.h"

namespace game::world3 {

std::optional<int> top_price_of(std::string_view component_id) {
  // Plates carry no price of their own; they add up what is put on them.
  if (component_id == "egg_plate" || component_id == "cake_plate" || component_id == "pie_plate") return 0;
  // The blender and the fridge sell from the same batch rows.
  if (component_id == "t3_shake" || component_id == "t3_icecream") return t3::kBatchRows.back().price;
  const t3::ItemRow* rows[] = {&t3::kEgg,  &t3::kToast, &t3::kSteak, &t3::kFries,        &t3::kCake,
                               &t3::kHoney, &t3::kFruits, &t3::kCakeIceCream, &t3::kPie, &t3::kMango,
                               &t3::kStrawberry, &t3::kCream};
  for (const t3::ItemRow* row : rows) {
    if (component_id == row->component_id) return row->price.back();
  }
  return std::nullopt;
}

}  // namespace game::world3
