// The level data's checks the kitchens decide from the data alone: an order's stations are
// there by its level, a customer waits long enough for the best kitchen to serve its order,
// and the clock lasts until the first customer can be served.
#include "economy/serving_checks.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "kitchen_world1/world1_top_prices.h"
#include "kitchen_world2/world2_top_prices.h"
#include "kitchen_world3/world3_top_prices.h"
#include "worlds/world_facts.h"

namespace game {
namespace {

using nlohmann::json;

const std::filesystem::path kAssets = TT_SOURCE_ASSETS_DIR;

struct Kitchens {
  OrderCatalogueData catalogue = *OrderCatalogueData::ParseFile(kAssets / "OrderCatalogue.json").value;
  DishValues values;
  Kitchens() {
    values.set_components(0, world1::kitchen_components());
    values.set_components(1, world2::kitchen_components());
    values.set_components(2, world3::kitchen_components());
  }
  EconomySheet::Fault fault_of(const json& sheet) const {
    const auto loaded = EconomySheet::Parse(sheet.dump(), catalogue);
    EXPECT_TRUE(loaded.ok()) << loaded.error;
    return loaded.ok() ? first_unservable_level(*loaded.value, catalogue, values) : EconomySheet::Fault{"", "not loaded"};
  }
};

// Every level: one customer with a kebab, a pizza or an egg, waiting a minute, a 90 s clock.
json sound_sheet() {
  json sheet = json::array();
  const char* first[] = {"T1_A1", "T2_A1", "T3_A1"};
  for (int table = 0; table < 3; ++table) {
    json world = json::array();
    for (int n = 0; n <= game::world_facts(table)->level_count; ++n)
      world.push_back({{"Customer Time", 60}, {"Coins", 10}, {"Time", 90}, {"Customers", {{first[table]}}}});
    sheet.push_back(world);
  }
  return sheet;
}

TEST(ServingChecks, TheShippedDataAndASoundSheetPass) {
  const Kitchens kitchens;
  const auto shipped = EconomySheet::ParseFile(kAssets / "EconomySheet.json", kitchens.catalogue);
  ASSERT_TRUE(shipped.ok()) << shipped.error;
  const EconomySheet::Fault fault = first_unservable_level(*shipped.value, kitchens.catalogue, kitchens.values);
  EXPECT_EQ(fault.what, "") << fault.where;
  EXPECT_EQ(kitchens.fault_of(sound_sheet()).what, "");
}

TEST(ServingChecks, ADishItsKitchenCannotMakeIsRefused) {
  Kitchens kitchens;
  EXPECT_EQ(first_unmakeable_dish(kitchens.catalogue, kitchens.values).what, "");
  struct Case {
    int table;
    const char* id;
    std::vector<std::string> components;
    std::string what;
  };
  const std::vector<Case> cases = {
      {0, "T1_A4", {"plate", "salad1", "sause1"}, R"("plate" cannot be made or served without "kebab" in the same dish)"},
      {1, "T2_A7", {"round_pizza", "olives", "sausage"}, R"("round_pizza" cannot be made or served without "cheese" in the same dish)"},
      {1, "T2_B1", {"cheese_rect"}, R"("cheese_rect" cannot be made or served without "rect_pizza" in the same dish)"},
      {2, "T3_C2", {"pie_plate", "mango"}, R"("pie_plate" cannot be made or served without "pie" in the same dish)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    json catalogue = json::parse(std::ifstream(kAssets / "OrderCatalogue.json"));
    for (json& order : catalogue["worlds"][c.table]["orders"])
      if (order["id"] == c.id) order["components"] = c.components;
    const auto changed = OrderCatalogueData::Parse(catalogue.dump());
    ASSERT_TRUE(changed.ok()) << changed.error;
    const EconomySheet::Fault fault = first_unmakeable_dish(*changed.value, kitchens.values);
    EXPECT_NE(fault.where.find(std::string("\"") + c.id + "\", \"components\""), std::string::npos) << fault.where;
    EXPECT_EQ(fault.what, c.what);
  }
}

TEST(ServingChecks, TheFastestServeIsTheSlowestStationThenOneMoveAtATime) {
  const Kitchens kitchens;
  // A kebab cooks 8 s; the plate, the kebab and the hand-over are three moves.
  EXPECT_DOUBLE_EQ(*fastest_serve_seconds(0, {"T1_A1"}, kitchens.catalogue, kitchens.values), 8 + 3 * kQuickestMoveSeconds);
  // Pizza and drink side by side: the 3 s bake and the 3 s glass overlap, the moves do not.
  EXPECT_DOUBLE_EQ(*fastest_serve_seconds(1, {"T2_A1", "T2_C1"}, kitchens.catalogue, kitchens.values),
                   3 + 5 * kQuickestMoveSeconds);
  EXPECT_FALSE(fastest_serve_seconds(0, {"T2_A1"}, kitchens.catalogue, kitchens.values));
}

TEST(ServingChecks, EachFaultIsNamedWithItsLevelAndField) {
  struct Case {
    const char* name;
    std::function<void(json&)> change;
    std::string where;
    std::string what;
  };
  const std::vector<Case> cases = {
      {"an order before its station",
       [](json& s) { s[2][7]["Customers"] = {{"T3_A1"}, {"T3_A1", "T3_B4"}}; },
       R"(world 3, level 7, "Customers"[1][1])",
       R"("T3_B4" is made with cake_icecream, whose station the kitchen has from level 28 on)"},
      {"patience shorter than the fastest serve",
       [](json& s) { s[0][5]["Customer Time"] = 25; },  // 8.3 s for one kebab, which takes 8.6 s
       R"(world 1, level 5, "Customer Time")",
       "customer 0 (T1_A1) would wait 8.3 s, less than the 8.6 s the kitchen needs to serve that order with every "
       "upgrade"},
      {"a clock that ends before the first serve",
       [](json& s) {
         s[0][20]["Time"] = 10;
         s[0][20]["Customers"] = {{"T1_B4", "T1_A4", "T1_C1"}};
       },
       R"(world 1, level 20, "Time")",
       "the clock of 10 s ends before the first customer can be served (1.3 s to reach a seat, then 10.4 s for "
       "T1_B4 + T1_A4 + T1_C1 with every upgrade)"},
  };
  const Kitchens kitchens;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    json sheet = sound_sheet();
    c.change(sheet);
    const EconomySheet::Fault fault = kitchens.fault_of(sheet);
    EXPECT_EQ(fault.where, c.where);
    EXPECT_EQ(fault.what, c.what);
  }
  // Up to the bound a level passes: 8.7 s of patience for the 8.6 s one kebab takes.
  json sheet = sound_sheet();
  sheet[0][5]["Customer Time"] = 26;
  EXPECT_EQ(kitchens.fault_of(sheet).what, "");
}

}  // namespace
}  // namespace game
