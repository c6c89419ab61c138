/*
 * Parses the shipped order catalogue and checks its lookups, its matching of dishes and the errors
 * it gives for damaged data. The fixture loads the catalogue afresh for each test and keeps
 * upgrade values in a plain map, so a test changes a dish's picture by writing to that map before
 * it asks. The parse tests go the other way: they edit the shipped JSON, turn it back into text
 * and parse that. Calls number the worlds from 0, while error messages number them from 1.
 */
#include "economy/order_catalogue_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

using game::OrderCatalogueData;
using nlohmann::json;

const std::filesystem::path kCatalogueFile = std::filesystem::path(TT_SOURCE_ASSETS_DIR) / "OrderCatalogue.json";

// Each call reads the file again, so an edit to the returned document never reaches the next
// caller. A file that cannot be opened ends in an exception from the parser, not in an empty
// document.
json shipped_json() {
  std::ifstream in(kCatalogueFile);
  return json::parse(in);
}

class OrderCatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto loaded = OrderCatalogueData::ParseFile(kCatalogueFile);
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs on an empty
    // catalogue.
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    catalogue = std::move(*loaded.value);
  }

  // The reader captures the fixture and looks in the map when it is called, so later writes to
  // upgrades count, and it must not outlive the fixture. A key nobody has set reads as 0. The key
  // is copied into a string because this map cannot be searched with a string_view.
  game::UpgradeValueReader reader() {
    return [this](std::string_view key) {
      const auto it = upgrades.find(std::string(key));
      return it == upgrades.end() ? 0 : it->second;
    };
  }

  OrderCatalogueData catalogue;
  std::map<std::string, int> upgrades;
};

TEST_F(OrderCatalogueTest, ShippedCatalogueHasEveryOrderOfEveryWorld) {
  for (int table = 0; table < 3; ++table) {
    ASSERT_EQ(catalogue.orders(table).size(), OrderCatalogueData::ExpectedIds(table).size());
    for (const auto& order : catalogue.orders(table)) {
      // No upgrade is set here, so this covers the picture each part shows while every value reads
      // 0.
      for (const auto& part : order.components) EXPECT_NE(catalogue.picture_of(table, part, reader()), nullptr) << part;
    }
  }
  // The loop only compares the catalogue with the expected ids. The fixed total also notices an id
  // that has gone from both.
  EXPECT_EQ(catalogue.orders(0).size() + catalogue.orders(1).size() + catalogue.orders(2).size(), 56u);
  EXPECT_EQ(*catalogue.components_of(0, "T1_A4"), (std::vector<std::string>{"plate", "kebab", "salad1", "sause1"}));
  EXPECT_EQ(*catalogue.components_of(1, "T2_B8"),
            (std::vector<std::string>{"rect_pizza", "cheese_rect", "ketchup_rect", "mushroom", "capsicum"}));
  EXPECT_EQ(*catalogue.components_of(2, "T3_C6"), (std::vector<std::string>{"pie_plate", "pie", "mango", "cream"}));
}

TEST_F(OrderCatalogueTest, OrdersAreLookedUpOnlyInTheirOwnWorld) {
  // The ids here exist, but in another world, and table 5 lies outside 0 to 2. Each case gives
  // null.
  EXPECT_EQ(catalogue.components_of(0, "T2_A1"), nullptr);
  EXPECT_EQ(catalogue.components_of(1, "T1_A1"), nullptr);
  EXPECT_EQ(catalogue.components_of(0, ""), nullptr);
  EXPECT_EQ(catalogue.components_of(5, "T1_A1"), nullptr);
  // The same two parts are T1_A1 in world 1, so the empty answer comes from the table asked and
  // not from the parts.
  EXPECT_EQ(catalogue.product_id(1, {"plate", "kebab"}), "");
}

TEST_F(OrderCatalogueTest, MatchingIgnoresOrderAndCountsNoRepeats) {
  EXPECT_EQ(catalogue.product_id(0, {"kebab", "sause1", "plate"}), "T1_A3");
  EXPECT_EQ(catalogue.product_id(0, {"plate", "kebab"}), "T1_A1");
  // A plate alone begins several dishes but is none of them: a dish matches only when all its
  // parts are there.
  EXPECT_EQ(catalogue.product_id(0, {"plate"}), "");
  EXPECT_EQ(catalogue.product_id(0, {"plate", "kebab", "kebab"}), "");  // no three-part dish of only these
  EXPECT_EQ(catalogue.product_id(2, {"bread", "egg", "egg_plate"}), "T3_A2");  // world-3 bread is toast
  EXPECT_EQ(catalogue.product_id(0, {"bread"}), "T1_D1");

  using L = std::vector<std::string>;
  // Both lists have three entries drawn from the same two names, so they match although one
  // repeats the kebab and the other the plate. The next two fail, one on length (2 against 3), the
  // other because salad1 is not in the second list.
  EXPECT_TRUE(OrderCatalogueData::CompareLists(L{"plate", "kebab", "kebab"}, L{"plate", "kebab", "plate"}));
  EXPECT_FALSE(OrderCatalogueData::CompareLists(L{"plate", "kebab"}, L{"plate", "kebab", "kebab"}));
  EXPECT_FALSE(OrderCatalogueData::CompareLists(L{"plate", "kebab", "salad1"}, L{"plate", "kebab", "kebab"}));
  EXPECT_TRUE(OrderCatalogueData::CompareLists(std::vector<int>{}, std::vector<int>{}));
}

TEST_F(OrderCatalogueTest, PicturesFollowTheUpgradeValues) {
  EXPECT_EQ(*catalogue.picture_of(0, "kebab", reader()), "kebab1_0");
  upgrades["kabab_update"] = 1;
  EXPECT_EQ(*catalogue.picture_of(0, "kebab", reader()), "kebab1_1");
  // The kebab has three pictures, for values 0 to 2. A value past the end gives null and is not
  // held at the last picture.
  upgrades["kabab_update"] = 3;
  EXPECT_EQ(catalogue.picture_of(0, "kebab", reader()), nullptr);

  EXPECT_EQ(*catalogue.picture_of(0, "plate", reader()), "plate");
  upgrades["t2_round_pizza_update"] = 1;
  // The value is not always the number in the picture's name: the round pizza at 1 shows
  // round_pizza_0, while the kebab at 1 shows kebab1_1.
  EXPECT_EQ(*catalogue.picture_of(1, "round_pizza", reader()), "round_pizza_0");
  EXPECT_EQ(catalogue.picture_of(1, "kebab", reader()), nullptr);

  // World-3 toppings: the pancake's level picks the set, the topping's own level the entry.
  upgrades["t3_pan_cake_upgrade"] = 2;
  upgrades["t3_pancake_fruits_upgrade"] = 1;
  EXPECT_EQ(*catalogue.picture_of(2, "fruits", reader()), "cake_fruits_3_1");
  // The topping's own level is still 1, so the null comes from the pancake having no set for level
  // 3.
  upgrades["t3_pan_cake_upgrade"] = 3;
  EXPECT_EQ(catalogue.picture_of(2, "fruits", reader()), nullptr);
  // Cream follows the pie, not its own card.
  upgrades["t3_pie_upgrade"] = 2;
  EXPECT_EQ(*catalogue.picture_of(2, "cream", reader()), "pie_cream_2");
}

TEST(OrderCatalogueParseTest, BrokenCatalogueIsRefusedWithItsPath) {
  struct Case {
    const char* name;
    std::function<void(json&)> damage;
    std::string expected;
  };
  // The array indexes in the messages count from 0 but the worlds from 1, so damage to worlds[1]
  // is reported as world 2. The last case lists the parts of T1_A3 in another order, which still
  // has to count as the same dish.
  const std::vector<Case> cases = {
      {"missing id", [](json& c) { c["worlds"][1]["orders"].erase(19); }, "world 2, \"orders\": expected 20 orders, found 19"},
      {"unknown component", [](json& c) { c["worlds"][0]["orders"][1]["components"][2] = "salad9"; },
       "world 1, \"orders\"[1] \"T1_A2\", \"components\"[2]: \"salad9\" is not a component of world 1"},
      {"plate not first", [](json& c) { c["worlds"][2]["orders"][0]["components"] = {"egg", "egg_plate"}; },
       "world 3, \"orders\"[0] \"T3_A1\", \"components\"[1]: the plate \"egg_plate\" must come first"},
      {"too many components",
       [](json& c) { c["worlds"][0]["orders"][0]["components"] = {"plate", "kebab", "kebab", "kebab", "kebab", "kebab"}; },
       "world 1, \"orders\"[0] \"T1_A1\", \"components\": expected an array of 1 to 5 component ids"},
      {"short picture list", [](json& c) { c["worlds"][0]["components"]["kebab"]["pictures"].erase(2); },
       "world 1, \"components\".\"kebab\", \"pictures\": expected at least 3 entries"},
      {"unknown key", [](json& c) { c["worlds"][1]["components"]["cheese"]["index"] = "kabab_update"; },
       "world 2, \"components\".\"cheese\", \"index\": \"kabab_update\" is not an upgrade key of world 2"},
      {"wrong order", [](json& c) { std::swap(c["worlds"][0]["orders"][0], c["worlds"][0]["orders"][1]); },
       "world 1, \"orders\"[0]: expected \"T1_A1\" here"},
      {"a component twice", [](json& c) { c["worlds"][1]["orders"][8]["components"] = {"rect_pizza", "cheese_rect", "rect_pizza"}; },
       "world 2, \"orders\"[8] \"T2_B1\", \"components\"[2]: \"rect_pizza\" is already in this dish; a plate takes each component once"},
      {"same components twice", [](json& c) { c["worlds"][0]["orders"][3]["components"] = {"plate", "sause1", "kebab"}; },
       "world 1, \"orders\"[3] \"T1_A4\", \"components\": the same components as \"T1_A3\", so this dish could never be recognised"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    json catalogue = shipped_json();
    c.damage(catalogue);
    // The text from dump is well-formed JSON, so a refusal comes from the catalogue's own checks
    // and not from a syntax error.
    const auto loaded = OrderCatalogueData::Parse(catalogue.dump());
    EXPECT_FALSE(loaded.ok());
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix
    // and the message may go on after it.
    EXPECT_EQ(loaded.error.rfind(c.expected, 0), 0u) << loaded.error;
  }
}

// An order bubble cannot draw a layer whose picture the art does not have.
TEST(OrderCatalogueParseTest, APictureTheArtDoesNotKnowIsRefused) {
  game::KnownPictures art;
  // Exactly one picture is unknown, so the error has to point at the third entry of salad1, index
  // 2.
  art.set([](std::string_view picture) { return picture != "salad1_2"; });
  const auto refused = OrderCatalogueData::Parse(shipped_json().dump(), &art);
  EXPECT_EQ(refused.error,
            "world 1, \"components\".\"salad1\", \"pictures\"[2]: \"salad1_2\" is not a picture of the art table");
  // The same text passes once every picture is known, which shows that the refusal above came from
  // the art check.
  art.set([](std::string_view) { return true; });
  EXPECT_TRUE(OrderCatalogueData::Parse(shipped_json().dump(), &art).ok());
}

}  // namespace
