#include "economy/dish_values.h"

namespace game {

void DishValues::set(int table, ComponentPrice price, int tip_per_dish) {
  if (table < 0 || table >= kWorldCount) return;
  worlds_[table] = World{std::move(price), tip_per_dish};
}

bool DishValues::knows(int table) const { return table >= 0 && table < kWorldCount && worlds_[table].price; }

std::optional<int> DishValues::most_for(int table, const std::vector<std::string>& components) const {
  if (!knows(table)) return std::nullopt;
  const World& world = worlds_[table];
  int total = world.tip_per_dish;
  for (const std::string& component : components) {
    const std::optional<int> price = world.price(component);
    if (!price) return std::nullopt;
    total += *price;
  }
  return total;
}

}  // namespace game
