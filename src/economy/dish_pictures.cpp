/*
 * Walks every order of every world and collects the picture of each component in the order's own
 * sequence, which becomes the layer order.
 */
#include "economy/dish_pictures.h"

namespace game {

std::vector<DishPictures> catalogue_dishes(const OrderCatalogueData& catalogue, int upgrade_level) {
  const UpgradeValueReader every_key_at_level = [upgrade_level](std::string_view) { return upgrade_level; };
  std::vector<DishPictures> dishes;
  for (int table = 0; table < catalogue.world_count(); ++table) {
    for (const OrderDefinition& order : catalogue.orders(table)) {
      DishPictures dish{table, order.id, {}};
      for (const std::string& component : order.components) {
        // A component without a picture is left out, so a dish may have fewer pictures than
        // components.
        if (const std::string* picture = catalogue.picture_of(table, component, every_key_at_level))
          dish.pictures.push_back(*picture);
      }
      dishes.push_back(std::move(dish));
    }
  }
  return dishes;
}

}  // namespace game
