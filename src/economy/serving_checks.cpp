/*
 * Tests level data against the kitchens' timings by arithmetic alone and returns the first problem
 * as a place and a sentence; an empty `what` means none was found. first_kitchen_fault goes
 * through worlds and levels by way of first_unservable_level, which builds a LevelServing per
 * level, and turns to the targets only when that finds nothing. The patience and clock checks
 * share one estimate, fastest_serve_seconds. Worlds whose components are not known are skipped,
 * and first_unmakeable_dish goes over the catalogue's dishes instead of the levels.
 */
#include "economy/serving_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "worlds/world_facts.h"

namespace game {
namespace {

// For messages only: the checks compare unrounded values, so 8.96 and 9.04 both read "9.0 s" here
// although they differ.
std::string seconds(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f s", value);
  return text;
}

std::string dishes(const std::vector<std::string>& order) {
  std::string text;
  for (const std::string& id : order) text += (text.empty() ? "" : " + ") + id;
  return text;
}

// A customer's patience for its order: "Customer Time" is for three dishes, a third of it per dish.
double patience_for(int customer_time, std::size_t dishes) {
  return customer_time * static_cast<double>(dishes) / 3.0;
}

// The soonest a customer called as the clock starts reaches a seat.
double walk_to_seat_seconds(int table) {
  const WorldFacts* world = world_facts(table);
  // Without world facts or a positive walking speed the walk counts as nothing, so the clock has
  // to cover the serving alone; this also keeps the speed below from being a zero divisor.
  if (!world || world->customers.walk_speed <= 0) return 0;
  float nearest = std::abs(world->customers.seat_x[0] - world->customers.entrance_x);
  for (const float x : world->customers.seat_x) nearest = std::min(nearest, std::abs(x - world->customers.entrance_x));
  return nearest / world->customers.walk_speed;
}

// Keeps references to the level, catalogue and values, so it must not outlive them;
// first_unservable_level uses it as a temporary within one expression.
class LevelServing {
 public:
  LevelServing(int table, int number, const LevelParameters& level, const OrderCatalogueData& catalogue,
               const DishValues& values)
      : table_(table), level_(level), catalogue_(catalogue), values_(values),
        at_("world " + std::to_string(table + 1) + ", level " + std::to_string(number)), number_(number) {}

  EconomySheet::Fault first_fault() const {
    // Stations are checked for all customers before any patience is: a closed station in the last
    // order is reported ahead of a short wait in the first.
    for (std::size_t i = 0; i < level_.customers.size(); ++i)
      if (auto fault = closed_station(i); !fault.what.empty()) return fault;
    for (std::size_t i = 0; i < level_.customers.size(); ++i)
      if (auto fault = too_little_patience(i); !fault.what.empty()) return fault;
    return too_short_a_clock();
  }

 private:
  EconomySheet::Fault closed_station(std::size_t customer) const {
    const auto& order = level_.customers[customer];
    for (std::size_t j = 0; j < order.size(); ++j) {
      const auto* components = catalogue_.components_of(table_, order[j]);
      if (!components) continue;
      for (const std::string& component : *components) {
        const KitchenComponent* timing = values_.component(table_, component);
        // A station counts as open on its first level: with first_level 5, level 4 is a fault and
        // level 5 passes. A component without timing is passed over, not reported.
        if (!timing || timing->first_level <= number_) continue;
        return {at_ + ", \"Customers\"[" + std::to_string(customer) + "][" + std::to_string(j) + "]",
                "\"" + order[j] + "\" is made with " + component + ", whose station the kitchen has from level " +
                    std::to_string(timing->first_level) + " on"};
      }
    }
    return {};
  }

  EconomySheet::Fault too_little_patience(std::size_t customer) const {
    const auto& order = level_.customers[customer];
    // With a "Customer Time" of 12, two dishes get 12 * 2 / 3 = 8 s of patience. A need of 9 s is
    // then a fault, a need of exactly 8 s is not.
    const std::optional<double> needed = fastest_serve_seconds(table_, order, catalogue_, values_);
    const double patience = patience_for(level_.customer_time, order.size());
    if (!needed || patience >= *needed) return {};
    return {at_ + ", \"Customer Time\"",
            "customer " + std::to_string(customer) + " (" + dishes(order) + ") would wait " + seconds(patience) +
                ", less than the " + seconds(*needed) + " the kitchen needs to serve that order with every upgrade"};
  }

  EconomySheet::Fault too_short_a_clock() const {
    // front() needs at least one customer; a level with none has no clock to judge.
    if (level_.customers.empty()) return {};
    const auto& first = level_.customers.front();
    const std::optional<double> serve = fastest_serve_seconds(table_, first, catalogue_, values_);
    if (!serve) return {};
    const double walk = walk_to_seat_seconds(table_);
    if (level_.time >= walk + *serve) return {};
    return {at_ + ", \"Time\"",
            "the clock of " + std::to_string(level_.time) + " s ends before the first customer can be served (" +
                seconds(walk) + " to reach a seat, then " + seconds(*serve) + " for " + dishes(first) +
                " with every upgrade)"};
  }

  int table_;
  const LevelParameters& level_;
  const OrderCatalogueData& catalogue_;
  const DishValues& values_;
  std::string at_;
  int number_;
};

}  // namespace

std::optional<double> fastest_serve_seconds(int table, const std::vector<std::string>& order,
                                            const OrderCatalogueData& catalogue, const DishValues& values) {
  // Components are taken to be made side by side, so only the slowest counts, while moves add up.
  // Two dishes with three components in all, the slowest taking 8 s, make 2 + 3 = 5 moves and 8 +
  // 5 * 0.2 = 9 s.
  double slowest = 0;
  std::size_t moves = order.size();
  for (const std::string& id : order) {
    const auto* components = catalogue.components_of(table, id);
    // One unknown dish or component voids the whole estimate; the checks above then report no
    // fault instead of judging by a partial time.
    if (!components) return std::nullopt;
    for (const std::string& component : *components) {
      const KitchenComponent* timing = values.component(table, component);
      if (!timing) return std::nullopt;
      slowest = std::max(slowest, timing->seconds);
    }
    moves += components->size();
  }
  return slowest + static_cast<double>(moves) * kQuickestMoveSeconds;
}

EconomySheet::Fault first_unmakeable_dish(const OrderCatalogueData& catalogue, const DishValues& values) {
  for (int table = 0; table < world_count(); ++table) {
    if (!values.knows_components(table)) continue;
    const auto& orders = catalogue.orders(table);
    for (std::size_t i = 0; i < orders.size(); ++i) {
      const auto& parts = orders[i].components;
      for (const std::string& part : parts) {
        const KitchenComponent* component = values.component(table, part);
        // The needed component may stand anywhere in the dish's list, before or after this one;
        // the same component in another dish does not count.
        if (!component || component->needs.empty() ||
            std::find(parts.begin(), parts.end(), component->needs) != parts.end())
          continue;
        return {"world " + std::to_string(table + 1) + ", \"orders\"[" + std::to_string(i) + "] \"" + orders[i].id +
                    "\", \"components\"",
                "\"" + part + "\" cannot be made or served without \"" + std::string(component->needs) +
                    "\" in the same dish"};
      }
    }
  }
  return {};
}

EconomySheet::Fault first_unservable_level(const EconomySheet& sheet, const OrderCatalogueData& catalogue,
                                           const DishValues& values) {
  for (int table = 0; table < world_count(); ++table) {
    if (!values.knows_components(table)) continue;
    // Levels are numbered from 1 up to and including the count, while tables start at 0 and gain 1
    // only in messages.
    for (int number = 1; number <= sheet.level_count(table); ++number) {
      const EconomySheet::Fault fault = LevelServing(table, number, *sheet.level(table, number), catalogue, values).first_fault();
      if (!fault.what.empty()) return fault;
    }
  }
  return {};
}

EconomySheet::Fault first_kitchen_fault(const EconomySheet& sheet, const OrderCatalogueData& catalogue,
                                        const DishValues& values) {
  EconomySheet::Fault fault = first_unservable_level(sheet, catalogue, values);
  return fault.what.empty() ? sheet.FirstUnreachableTarget(catalogue, values) : fault;
}

}  // namespace game
