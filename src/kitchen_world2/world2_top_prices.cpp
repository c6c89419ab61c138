#include "kitchen_world2/world2_top_prices.h"

#include <array>
#include <utility>

#include "kitchen_world2/world2_item_table.h"

namespace game::world2 {

std::optional<int> top_price_of(std::string_view component_id) {
  // Both shapes of base sell by the same row; a rect topping is the round one's twin.
  const std::pair<std::string_view, int> prices[] = {
      {"round_pizza", kPizzaBasePrice.back()}, {"rect_pizza", kPizzaBasePrice.back()},
      {"cheese", kCheese.price.back()},        {"cheese_rect", kCheese.price.back()},
      {"ketchup", kKetchup.price.back()},      {"ketchup_rect", kKetchup.price.back()},
      {"mushroom", kMushroom.price.back()},    {"olives", kOlives.price.back()},
      {"capsicum", kCapsicum.price.back()},    {"sausage", kSausage.price.back()},
      {"donut", kDonutPrice.back()},           {"soup", kSoopPrice.back()},
      {"drink", kDrinkPrice.back()},           {"sweet", kIceCreamPrice.back()},
  };
  for (const auto& [id, price] : prices) {
    if (component_id == id) return price;
  }
  return std::nullopt;
}

}  // namespace game::world2
