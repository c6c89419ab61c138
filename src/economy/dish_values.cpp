#include "economy/dish_values.h"

namespace game {

void DishValues::set(int table, ComponentPrice price, int tip_per_dish) {
  if (table < 0) return;
  worlds_[table].price = std::move(price);
  worlds_[table].tip_per_dish = tip_per_dish;
}

void DishValues::set_components(int table, std::span<const KitchenComponent> components) {
  if (table >= 0) worlds_[table].components = components;
}

bool DishValues::knows_components(int table) const {
  const auto it = worlds_.find(table);
  return it != worlds_.end() && !it->second.components.empty();
}

const KitchenComponent* DishValues::component(int table, std::string_view component_id) const {
  if (!knows_components(table)) return nullptr;
  for (const KitchenComponent& c : worlds_.at(table).components)
    if (c.id == component_id) return &c;
  return nullptr;
}

bool DishValues::knows(int table) const {
  const auto it = worlds_.find(table);
  return it != worlds_.end() && it->second.price;
}

std::optional<int> DishValues::most_for(int table, const std::vector<std::string>& components) const {
  if (!knows(table)) return std::nullopt;
  const World& world = worlds_.at(table);
  int total = world.tip_per_dish;
  for (const std::string& component : components) {
    const std::optional<int> price = world.price(component);
    if (!price) return std::nullopt;
    total += *price;
  }
  return total;
}

}  // namespace game
