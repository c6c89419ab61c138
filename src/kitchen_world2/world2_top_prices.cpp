#include "kitchen_world2/world2_top_prices.h"

#include <algorithm>
#include <array>
#include <utility>

#include "kitchen_world2/world2_item_table.h"

namespace game::world2 {

namespace {

// A base's time is its bake in the best oven; toppings and the ice cream are taken as they
// are. The rect toppings open with their round twins and the rect bases. A topping goes on its
// shape of base, and a base leaves its place only with its cheese on.
constexpr int kRectFrom = kRectPizzaAbove + 1;
constexpr double kBake = kOvenRows.back().cooking_time;
constexpr KitchenComponent kTimings[] = {
    {"round_pizza", 1, kBake, "cheese"},
    {"rect_pizza", kRectFrom, kBake, "cheese_rect"},
    {"cheese", level_from_counter(kCheese.item.open_from), 0, "round_pizza"},
    {"cheese_rect", std::max(kRectFrom, level_from_counter(kCheese.item.open_from)), 0, "rect_pizza"},
    {"ketchup", level_from_counter(kKetchup.item.open_from), 0, "round_pizza"},
    {"ketchup_rect", std::max(kRectFrom, level_from_counter(kKetchup.item.open_from)), 0, "rect_pizza"},
    {"mushroom", level_from_counter(kMushroom.item.open_from), 0, "rect_pizza"},
    {"olives", level_from_counter(kOlives.item.open_from), 0, "round_pizza"},
    {"capsicum", level_from_counter(kCapsicum.item.open_from), 0, "rect_pizza"},
    {"sausage", level_from_counter(kSausage.item.open_from), 0, "round_pizza"},
    {"donut", kDonutsAbove + 1, kFryerCookSeconds},
    {"soup", kSoopAbove + 1, kSoopReadyTime.back()},
    {"drink", 1, kDrinkReadyTime.back()},
    {"sweet", kIceCreamFrom, 0},
};

}  // namespace

std::span<const KitchenComponent> kitchen_components() { return kTimings; }

std::optional<int> top_price_of(std::string_view component_id) {
  // Both shapes of base sell by the same row; a rect topping is the round one's twin.
  const std::pair<std::string_view, int> prices[] = {
      {"round_pizza", kPizzaBasePrice.back()}, {"rect_pizza", kPizzaBasePrice.back()},
      {"cheese", kCheese.item.top_price()},       {"cheese_rect", kCheese.item.top_price()},
      {"ketchup", kKetchup.item.top_price()},     {"ketchup_rect", kKetchup.item.top_price()},
      {"mushroom", kMushroom.item.top_price()},   {"olives", kOlives.item.top_price()},
      {"capsicum", kCapsicum.item.top_price()},   {"sausage", kSausage.item.top_price()},
      {"donut", kDonutPrice.back()},           {"soup", kSoopPrice.back()},
      {"drink", kDrinkPrice.back()},           {"sweet", kIceCreamPrice.back()},
  };
  for (const auto& [id, price] : prices) {
    if (component_id == id) return price;
  }
  return std::nullopt;
}

}  // namespace game::world2
