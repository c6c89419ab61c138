#include "kitchen_world3/world3_top_prices.h"

#include "kitchen_world3/t3_item_table.h"

namespace game::world3 {

namespace {

// Eggs fry in the pans, toast comes from the toaster, pancakes from the griddles, pies from
// the oven, shakes and cups from the blender and the fridge; plates and toppings are taken as
// they are. A plate is built around its main item, and everything else goes on its plate.
constexpr KitchenComponent kTimings[] = {
    {"egg_plate", 1, 0, "egg"},
    {"cake_plate", t3::kPancakesFrom, 0, "cake"},
    {"pie_plate", t3::kPiesFrom, 0, "pie"},
    {"egg", level_from_counter(t3::kEgg.open_from), t3::kPanTimes.back().cooking_time, "egg_plate"},
    {"bread", level_from_counter(t3::kToast.open_from), t3::kToastingTime.back(), "egg_plate"},
    {"steak", level_from_counter(t3::kSteak.open_from), 0, "egg_plate"},
    {"fries", level_from_counter(t3::kFries.open_from), 0, "egg_plate"},
    {"cake", level_from_counter(t3::kCake.open_from), t3::kGriddleCookSeconds, "cake_plate"},
    {"honey", level_from_counter(t3::kHoney.open_from), 0, "cake_plate"},
    {"fruits", level_from_counter(t3::kFruits.open_from), 0, "cake_plate"},
    {"cake_icecream", level_from_counter(t3::kCakeIceCream.open_from), 0, "cake_plate"},
    {"pie", level_from_counter(t3::kPie.open_from), t3::kOvenSeconds, "pie_plate"},
    {"mango", level_from_counter(t3::kMango.open_from), 0, "pie_plate"},
    {"strawberry", level_from_counter(t3::kStrawberry.open_from), 0, "pie_plate"},
    {"cream", level_from_counter(t3::kCream.open_from), 0, "pie_plate"},
    {"t3_shake", 1, t3::kBatchRows.back().ready_time},
    {"t3_icecream", t3::kFridgeFrom, t3::kBatchRows.back().ready_time},
};

}  // namespace

std::span<const KitchenComponent> kitchen_components() { return kTimings; }

std::optional<int> top_price_of(std::string_view component_id) {
  // Plates carry no price of their own; they add up what is put on them.
  if (component_id == "egg_plate" || component_id == "cake_plate" || component_id == "pie_plate") return 0;
  // The blender and the fridge sell from the same batch rows.
  if (component_id == "t3_shake" || component_id == "t3_icecream") return t3::kBatchRows.back().price;
  return top_price_in(t3::kItemRows, component_id);
}

std::optional<int> price_now_of(std::string_view component_id) {
  if (component_id == "egg_plate" || component_id == "cake_plate" || component_id == "pie_plate") return 0;
  // The blender and the fridge each sell by their own upgrade.
  if (component_id == "t3_shake" || component_id == "t3_icecream") {
    const IntPref& key = component_id == "t3_shake" ? Preferences::t3_shake_upgrade : Preferences::t3_ice_cream_upgrade;
    return t3::kBatchRows[static_cast<std::size_t>(kitchen::level_of(key))].price;
  }
  return price_now_in(t3::kItemRows, component_id);
}

}  // namespace game::world3
