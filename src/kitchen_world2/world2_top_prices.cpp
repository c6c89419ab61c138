#include "kitchen_world2/world2_top_prices.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "kitchen/kitchen_support.h"
#include "kitchen_world2/world2_item_table.h"

namespace game::world2 {

namespace {

// A base's time is its bake in the best oven; toppings and the ice cream are taken as they
// are. The rect toppings open with their round twins and the rect bases. A topping goes on its
// shape of base, and a base leaves its place only with its cheese on.
constexpr int kRectFrom = kRectPizzaAbove + 1;
constexpr double kBake = kOvenRows.back().cooking_time;

constexpr std::size_t topping_components() {
  std::size_t count = 0;
  for (const ToppingRow* row : kToppings) count += (row->round_id ? 1 : 0) + (row->rect_id ? 1 : 0);
  return count;
}

constexpr std::array<KitchenComponent, 6 + topping_components()> timings() {
  std::array<KitchenComponent, 6 + topping_components()> all{{
      {"round_pizza", 1, kBake, "cheese"},
      {"rect_pizza", kRectFrom, kBake, "cheese_rect"},
      {"donut", kDonutsAbove + 1, kFryerCookSeconds},
      {"soup", kSoopAbove + 1, kSoopReadyTime.back()},
      {"drink", 1, kDrinkReadyTime.back()},
      {"sweet", kIceCreamFrom, 0},
  }};
  std::size_t next = 6;
  for (const ToppingRow* row : kToppings) {
    const int from = level_from_counter(row->item.open_from);
    if (row->round_id) all[next++] = {row->round_id, from, 0, "round_pizza"};
    if (row->rect_id) all[next++] = {row->rect_id, std::max(kRectFrom, from), 0, "rect_pizza"};
  }
  return all;
}

constexpr auto kTimings = timings();

}  // namespace

std::span<const KitchenComponent> kitchen_components() { return kTimings; }

std::optional<int> top_price_of(std::string_view component_id) {
  // Both shapes of base sell by the same row; a topping sells by its row on either shape.
  if (const ToppingRow* topping = topping_of_component(component_id)) return topping->item.top_price();
  const std::pair<std::string_view, int> prices[] = {
      {"round_pizza", kPizzaBasePrice.back()}, {"rect_pizza", kPizzaBasePrice.back()},
      {"donut", kDonutPrice.back()},           {"soup", kSoopPrice.back()},
      {"drink", kDrinkPrice.back()},           {"sweet", kIceCreamPrice.back()},
  };
  for (const auto& [id, price] : prices) {
    if (component_id == id) return price;
  }
  return std::nullopt;
}

std::optional<int> price_now_of(std::string_view component_id) {
  // A base sells by its shape's working-space level, a topping by its own upgrade.
  const auto by_level = [](std::span<const int> prices, const IntPref& key) {
    return prices[static_cast<std::size_t>(kitchen::level_of(key, static_cast<int>(prices.size()) - 1))];
  };
  if (const ToppingRow* topping = topping_of_component(component_id))
    return topping->item.price_at(topping->item.level());
  const std::pair<std::string_view, int> sides[] = {
      {"round_pizza", by_level(kPizzaBasePrice, Preferences::t2_round_pizza_update)},
      {"rect_pizza", by_level(kPizzaBasePrice, Preferences::t2_rect_pizza_update)},
      {"donut", by_level(kDonutPrice, Preferences::t2_donut_update)},
      {"soup", by_level(kSoopPrice, Preferences::t2_soop_update)},
      {"drink", by_level(kDrinkPrice, Preferences::t2_drink_update)},
      {"sweet", by_level(kIceCreamPrice, Preferences::t2_sweet_update)},
  };
  for (const auto& [id, price] : sides)
    if (component_id == id) return price;
  return std::nullopt;
}

}  // namespace game::world2
