#pragma once
// The most coins each dish of a world can earn: the price of its components at the highest
// upgrades plus the tip of a timely order. The kitchens know the prices; the sheet's check
// that every level's customers can reach its target asks them through this table. A world
// whose kitchen gives no prices is not checked.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class DishValues {
 public:
  static constexpr int kWorldCount = 3;
  // The price of one component at its highest upgrade; nothing for a component it does not know.
  using ComponentPrice = std::function<std::optional<int>(std::string_view component_id)>;

  void set(int table, ComponentPrice price, int tip_per_dish);
  bool knows(int table) const;
  // The most one dish made of `components` can earn, tip included; nothing when a component
  // has no price or the world is not known.
  std::optional<int> most_for(int table, const std::vector<std::string>& components) const;

 private:
  struct World {
    ComponentPrice price;
    int tip_per_dish = 0;
  };
  World worlds_[kWorldCount];
};

}  // namespace game
