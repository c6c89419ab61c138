/*
 * Copies each of a kitchen's tables to the manager that runs it.
 */
#include "kitchen/kitchen_rules.h"

#include "kitchen/bin.h"
#include "kitchen/plate_manager.h"
#include "kitchen/stove_manager.h"
#include "level/restaurant_manager.h"

namespace game {

void set_kitchen_rules(const KitchenRules& rules, RestaurantManager& manager) {
  manager.routing_rows = rules.routing;
  if (manager.stove_manager) manager.stove_manager->rules = rules.stoves;
  if (manager.plate_manager) manager.plate_manager->rows = rules.plates;
  // A bin table is a span, so its rows must outlive the bin.
  if (manager.bin) manager.bin->rows = rules.bin;
}

}  // namespace game
