#pragma once
// The pictures of every dish of the catalogue as an order bubble layers them, with every
// upgrade value at one level: for reviewing and testing the art of all three worlds.
#include <string>
#include <vector>

#include "economy/order_catalogue_data.h"

namespace game {

struct DishPictures {
  int table = 0;
  std::string order_id;
  std::vector<std::string> pictures;  // bottom layer first
};

std::vector<DishPictures> catalogue_dishes(const OrderCatalogueData& catalogue, int upgrade_level);

}  // namespace game
