#pragma once
// The level tuning of the worlds, read from EconomySheet.json: per registered world an array indexed
// by level number (entry 0 unused), each level with its patience, coin target, clock and the
// orders of its customers. The whole sheet is validated when parsed; order ids are checked
// against the catalogue of the level's own world.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "economy/dish_values.h"
#include "economy/load_result.h"
#include "economy/order_catalogue_data.h"

namespace game {

using CustomerOrders = std::vector<std::vector<std::string>>;

struct LevelParameters {
  int customer_time = 0;  // "Customer Time": patience for a three-dish order, seconds
  int coins = 0;          // "Coins": coin target
  int time = 0;           // "Time": level clock, seconds
  CustomerOrders customers;  // "Customers": one list of 1-3 order ids per customer, arrival order
};

class EconomySheet {
 public:
  static LoadResult<EconomySheet> Parse(std::string_view json_text, const OrderCatalogueData& catalogue);
  static LoadResult<EconomySheet> ParseFile(const std::filesystem::path& path, const OrderCatalogueData& catalogue);

  // Levels of world `table`; 0 for another index. Every registered world has its facts'
  // level count.
  int level_count(int table) const;
  // Level `level_number` (1-based) of world `table`; null outside the sheet.
  const LevelParameters* level(int table, int level_number) const;
  // Clears `out` and refills it with the level's customers (the list object is kept); false,
  // leaving `out` empty, for a level outside the sheet.
  bool CopyCustomers(int table, int level_number, CustomerOrders& out) const;

  struct Fault {
    std::string where;
    std::string what;  // empty when there is no fault
  };
  // The first level whose customers cannot earn its coin target even with every dish at its
  // highest price and every tip paid; worlds without dish values are skipped.
  Fault FirstUnreachableTarget(const OrderCatalogueData& catalogue, const DishValues& values) const;

 private:
  // levels_[table][n - 1] is level n.
  std::vector<std::vector<LevelParameters>> levels_;

  friend class EconomySheetParser;
};

}  // namespace game
