#pragma once
// What the kitchens tell the level data's checks about their dishes: the most each dish can
// earn (the price of its components at the highest upgrades plus the tip of a timely order),
// from which level each component's station is in the kitchen, and how fast the best kitchen
// makes it. The kitchens know these; the sheet's checks (a target the customers can reach,
// orders whose stations are open, patience and a clock long enough to serve) ask them through
// this table. A world whose kitchen tells nothing is not checked. The kitchens also price each
// component at the upgrades bought now, so the simulator knows what a level can pay the kitchen
// as it is.
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One component as its kitchen states it.
struct KitchenComponent {
  std::string_view id;
  int first_level;  // the level number from which its station is in the kitchen
  double seconds;   // what it takes with every upgrade once started; 0: taken as it is
  // A component a dish with this one cannot be made or handed over without (a plate's main
  // item, the plate a side goes on, the cheese that lets a pizza leave its place); empty: none.
  std::string_view needs = {};
};

// A kitchen's level counter for a station ("open from counter N"), where 0 and below mean from
// the first level.
constexpr int level_from_counter(int counter) { return counter < 1 ? 1 : counter; }

class DishValues {
 public:
  // The price of one component at its highest upgrade; nothing for a component it does not know.
  using ComponentPrice = std::function<std::optional<int>(std::string_view component_id)>;

  void set(int table, ComponentPrice price, int tip_per_dish);
  bool knows(int table) const;
  // The most one dish made of `components` can earn, tip included; nothing when a component
  // has no price or the world is not known.
  std::optional<int> most_for(int table, const std::vector<std::string>& components) const;
  // The price of each component at the upgrades bought now, and what a dish earns at most with
  // them (nothing as above, or when the world gives no such prices).
  void set_price_now(int table, ComponentPrice price_now);
  std::optional<int> most_now_for(int table, const std::vector<std::string>& components) const;

  void set_components(int table, std::span<const KitchenComponent> components);
  // One component as its kitchen states it; null when the world's kitchen does not state it.
  const KitchenComponent* component(int table, std::string_view component_id) const;
  bool knows_components(int table) const;

 private:
  struct World {
    ComponentPrice price;
    ComponentPrice price_now;
    int tip_per_dish = 0;
    std::span<const KitchenComponent> components;
  };
  std::optional<int> most(int table, const std::vector<std::string>& components, bool now) const;
  std::map<int, World> worlds_;  // by table index
};

}  // namespace game
