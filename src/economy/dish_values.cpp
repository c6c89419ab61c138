/*
 * Keeps one record per world, filled piecemeal by the setters and read by the lookups. Prices,
 * current prices and components are independent, so a world can be known for one and not for
 * another. Setters ignore a negative table index.
 */
#include "economy/dish_values.h"

namespace game {

void DishValues::set(int table, ComponentPrice price, int tip_per_dish) {
  if (table < 0) return;
  worlds_[table].price = std::move(price);
  worlds_[table].tip_per_dish = tip_per_dish;
}

void DishValues::set_components(int table, std::span<const KitchenComponent> components) {
  // Only a view is stored: the caller's array must outlive this table, as must pointers returned
  // by component().
  if (table >= 0) worlds_[table].components = components;
}

bool DishValues::knows_components(int table) const {
  const auto it = worlds_.find(table);
  return it != worlds_.end() && !it->second.components.empty();
}

const KitchenComponent* DishValues::component(int table, std::string_view component_id) const {
  // Also guards the at() below, which would throw for a world without a record.
  if (!knows_components(table)) return nullptr;
  for (const KitchenComponent& c : worlds_.at(table).components)
    if (c.id == component_id) return &c;
  return nullptr;
}

bool DishValues::knows(int table) const {
  const auto it = worlds_.find(table);
  return it != worlds_.end() && it->second.price;
}

void DishValues::set_price_now(int table, ComponentPrice price_now) {
  if (table >= 0) worlds_[table].price_now = std::move(price_now);
}

std::optional<int> DishValues::most_for(int table, const std::vector<std::string>& components) const {
  return most(table, components, false);
}

std::optional<int> DishValues::most_now_for(int table, const std::vector<std::string>& components) const {
  return most(table, components, true);
}

// Sums the tip and all component prices: a tip of 3 with prices 5 and 4 gives 12. One unpriced
// component voids the whole result instead of counting as 0.
std::optional<int> DishValues::most(int table, const std::vector<std::string>& components, bool now) const {
  if (!knows(table)) return std::nullopt;
  const World& world = worlds_.at(table);
  const ComponentPrice& price_of = now ? world.price_now : world.price;
  if (!price_of) return std::nullopt;
  int total = world.tip_per_dish;
  for (const std::string& component : components) {
    const std::optional<int> price = price_of(component);
    if (!price) return std::nullopt;
    total += *price;
  }
  return total;
}

}  // namespace game
