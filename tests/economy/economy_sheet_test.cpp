/*
 * Feeds EconomySheet JSON text, both the shipped file and small sheets built in memory, and
 * compares the levels or the refusal message that come back. A sheet is read against an order
 * catalogue, so the shipped catalogue is loaded once and shared by the sheet tests. Most of them
 * start from the same minimal valid sheet, change a spot or two, turn it into text and parse it,
 * so that a refusal can only come from the change. The last test does the same for the XP reward
 * lists, which need no catalogue.
 */
#include "economy/economy_sheet.h"
#include "worlds/world_facts.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "economy/order_catalogue_data.h"
#include "economy/xp_rewards.h"

namespace {

using game::EconomySheet;
using game::OrderCatalogueData;
using nlohmann::json;

const std::filesystem::path kAssets = TT_SOURCE_ASSETS_DIR;

class EconomySheetTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    auto loaded = OrderCatalogueData::ParseFile(kAssets / "OrderCatalogue.json");
    // A failed assertion returns from this function, so the missing value is not dereferenced
    // below.
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    catalogue_ = new OrderCatalogueData(std::move(*loaded.value));
  }
  static void TearDownTestSuite() {
    // Deleting null is harmless, so this also holds when the load failed and nothing was stored.
    delete catalogue_;
    catalogue_ = nullptr;
  }

  // A valid sheet in memory: every level one customer with the world's first dish.
  static json MinimalSheet() {
    json sheet = json::array();
    for (const game::WorldFacts* facts : game::all_worlds()) {
      json world = json::array();
      const std::string first = OrderCatalogueData::ExpectedIds(facts->table).front();
      // The loop runs from 0 through level_count because entry 0 is an unused filler: a world of
      // 50 levels has 51 entries, and sheet[1][17] is level 17 of the second world.
      for (int n = 0; n <= facts->level_count; ++n) {
        // The inner braces make a list of customers, each of them a list of order ids: here one
        // customer who orders one dish.
        world.push_back({{"Customer Time", 60}, {"Coins", 10}, {"Time", 90}, {"Customers", {{first}}}});
      }
      sheet.push_back(world);
    }
    return sheet;
  }

  static OrderCatalogueData* catalogue_;
};

OrderCatalogueData* EconomySheetTest::catalogue_ = nullptr;

TEST_F(EconomySheetTest, ShippedSheetLoadsWithItsLessons) {
  const auto loaded = EconomySheet::ParseFile(kAssets / "EconomySheet.json", *catalogue_);
  ASSERT_TRUE(loaded.ok()) << loaded.error;
  const EconomySheet& sheet = *loaded.value;
  EXPECT_EQ(sheet.level_count(0), 40);
  EXPECT_EQ(sheet.level_count(1), 50);
  EXPECT_EQ(sheet.level_count(2), 50);
  // Level 0 is the filler entry, 41 is one past the first world's last level, and table 3 is one
  // past the last world. Each gives null rather than a neighbouring level.
  EXPECT_EQ(sheet.level(0, 0), nullptr);
  EXPECT_EQ(sheet.level(0, 41), nullptr);
  EXPECT_EQ(sheet.level(3, 1), nullptr);
  ASSERT_NE(sheet.level(2, 50), nullptr);

  // The opening level of the first two worlds must stay a gentle lesson: its first customer wants
  // the world's first dish, at most four customers come, and each orders a single dish.
  for (int table : {0, 1}) {
    const auto* lesson = sheet.level(table, 1);
    ASSERT_NE(lesson, nullptr);
    EXPECT_EQ(lesson->customers.front(), std::vector<std::string>{table == 0 ? "T1_A1" : "T2_A1"});
    EXPECT_LE(lesson->customers.size(), 4u);
    for (const auto& order : lesson->customers) EXPECT_EQ(order.size(), 1u);
  }
  const auto* first = sheet.level(0, 1);
  EXPECT_GT(first->coins, 0);
  EXPECT_GT(first->time, 0);
  EXPECT_GT(first->customer_time, 0);
}

TEST_F(EconomySheetTest, InitializingTheSameLevelTwiceGivesTheSameList) {
  auto loaded = EconomySheet::Parse(MinimalSheet().dump(), *catalogue_);
  ASSERT_TRUE(loaded.ok()) << loaded.error;
  game::CustomerOrders list;
  const auto* address = &list;
  ASSERT_TRUE(loaded.value->CopyCustomers(1, 17, list));
  const auto once = list;
  // The second copy goes into a list that is already filled. It must replace the contents, since
  // appending would leave two customers where the sheet has one.
  ASSERT_TRUE(loaded.value->CopyCustomers(1, 17, list));
  EXPECT_EQ(list, once);
  EXPECT_EQ(&list, address);
  EXPECT_EQ(list, (game::CustomerOrders{{"T2_A1"}}));
  // Level 51 is one past the end of this world. The call must also empty the list, or the
  // customers of level 17 would be served again.
  EXPECT_FALSE(loaded.value->CopyCustomers(1, 51, list));
  EXPECT_TRUE(list.empty());
}

TEST_F(EconomySheetTest, EmptyCustomerListIsAllowed) {
  json sheet = MinimalSheet();
  sheet[0][3]["Customers"] = json::array();
  const auto loaded = EconomySheet::Parse(sheet.dump(), *catalogue_);
  ASSERT_TRUE(loaded.ok()) << loaded.error;
  EXPECT_TRUE(loaded.value->level(0, 3)->customers.empty());
}

// Each broken sheet is refused with the JSON path of its fault.
TEST_F(EconomySheetTest, BrokenSheetIsRefusedWithItsPath) {
  struct Case {
    const char* name;
    std::function<void(json&)> damage;
    std::string expected;
  };
  // World indexes in the tree count from 0 while messages count from 1, so s[1][17] is reported as
  // world 2, level 17; positions inside "Customers" stay zero-based. The "huge" value is the
  // largest unsigned 64-bit number, which would turn into -1 if it were read as signed.
  const std::vector<Case> cases = {
      {"wrong type", [](json& s) { s[1][17]["Coins"] = "120"; },
       R"(world 2, level 17, "Coins": expected an integer 1-1000000, got "120")"},
      {"no target", [](json& s) { s[0][7]["Coins"] = 0; }, R"(world 1, level 7, "Coins": expected an integer 1-1000000, got 0)"},
      {"clock too short", [](json& s) { s[1][3]["Time"] = 4; }, R"(world 2, level 3, "Time": expected an integer 10-)"},
      {"float", [](json& s) { s[0][5]["Time"] = 90.5; }, R"(world 1, level 5, "Time": expected an integer)"},
      {"missing key", [](json& s) { s[2][50].erase("Customer Time"); }, R"(world 3, level 50: "Customer Time" is missing)"},
      {"too many ids", [](json& s) { s[0][2]["Customers"][0] = {"T1_A1", "T1_B1", "T1_C1", "T1_D1"}; },
       R"(world 1, level 2, "Customers"[0]: expected 1 to 3 order ids, found 4)"},
      {"no ids", [](json& s) { s[0][2]["Customers"][0] = json::array(); },
       R"(world 1, level 2, "Customers"[0]: expected 1 to 3 order ids, found 0)"},
      {"other-world id",
       [](json& s) { s[1][17]["Customers"] = {{"T2_A1"}, {"T2_B1"}, {"T2_C1"}, {"T2_D1", "T3_A1"}}; },
       R"(world 2, level 17, "Customers"[3][1]: "T3_A1" is not a world-2 order)"},
      {"missing level", [](json& s) { s[2].erase(50); },
       "world 3: expected levels 1 to 50 after the unused entry 0 (51 entries), found 50 entries"},
      {"missing world", [](json& s) { s.erase(2); }, "top level: expected 3 worlds, found 2"},
      {"negative", [](json& s) { s[0][1]["Customer Time"] = -5; }, R"(world 1, level 1, "Customer Time": expected an integer 1-)"},
      {"huge", [](json& s) { s[0][1]["Coins"] = 18446744073709551615ull; }, R"(world 1, level 1, "Coins": expected an integer)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for each case, so that one case's damage does not reach the next.
    json sheet = MinimalSheet();
    c.damage(sheet);
    const auto loaded = EconomySheet::Parse(sheet.dump(), *catalogue_);
    EXPECT_FALSE(loaded.ok());
    // rfind with position 0 tests for a prefix, which lets a case leave out the end of a message,
    // such as the upper limit after "10-".
    EXPECT_EQ(loaded.error.rfind(c.expected, 0), 0u) << loaded.error;
  }
}

// Faults the tree never shows: the text itself is refused before any level is read.
TEST_F(EconomySheetTest, TextThatCannotBeReadIsRefusedWithItsPlace) {
  const std::string sheet = MinimalSheet().dump();
  // Replaces the first match only, which lies in entry 0 of the first world, hence $[0][0] in the
  // expected places. The patterns rely on dump() writing no spaces and sorting keys, which puts
  // "Coins" first in each level.
  const auto with = [&](const std::string& from, const std::string& to) {
    std::string text = sheet;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  const std::pair<std::string, std::string> cases[] = {
      {"[\n [\n  {\"Coins\": 1,}\n ]\n]", "line 3, column 15 (at $[0][0].Coins): syntax error"},
      {with("\"Coins\":10", "\"Coins\":1e999"), "(at $[0][0].Coins): number out of range"},
      {with("\"Coins\":10", "\"Coins\":10,\"Coins\":99999"), "$[0][0].Coins: key \"Coins\" appears twice"},
      {with("[{\"Coins", std::string(20000, '[') + "{\"Coins"), "nested deeper than 64 levels"},
  };
  for (const auto& [text, expected] : cases) {
    const auto loaded = EconomySheet::Parse(text, *catalogue_);
    EXPECT_FALSE(loaded.ok());
    EXPECT_NE(loaded.error.find(expected), std::string::npos) << loaded.error;
    EXPECT_NE(loaded.error.find(loaded.where), std::string::npos);
  }
}

// With every dish at its top price and every tip, some levels still cannot be won.
TEST_F(EconomySheetTest, ATargetTheCustomersCannotReachIsFound) {
  // Only table 0 gets prices, and the last argument adds 3 in tips per customer, so one T1_A1
  // (kebab on a plate) brings at most 0 + 9 + 3 = 12. That covers the default target of 10, which
  // is why level 5 is the first fault.
  game::DishValues values;
  // A plate is free, kebab sells for 9 at most, BBQ is not known: a dish with BBQ stays unpriced.
  values.set(0, [](std::string_view id) -> std::optional<int> {
    if (id == "plate") return 0;
    if (id == "kebab") return 9;
    return std::nullopt;
  }, 3);
  json sheet = MinimalSheet();
  sheet[0][5]["Coins"] = 25;
  sheet[0][5]["Customers"] = {{"T1_A1"}, {"T1_A1"}};  // 2 x (9 + 3) = 24
  sheet[0][6]["Coins"] = 500;
  sheet[0][6]["Customers"] = {{"T1_B1"}};  // unpriced: not judged
  sheet[1][9]["Coins"] = 999999;            // world 2 has no values: not judged
  auto loaded = EconomySheet::Parse(sheet.dump(), *catalogue_);
  // Parsing accepts the unreachable target, as it is given no prices; the reach of a target is a
  // separate question asked below.
  ASSERT_TRUE(loaded.ok()) << loaded.error;
  auto fault = loaded.value->FirstUnreachableTarget(*catalogue_, values);
  EXPECT_EQ(fault.where, R"(world 1, level 5, "Coins")");
  EXPECT_EQ(fault.what, "the target 25 cannot be reached: its 2 customers pay at most 24 with every upgrade bought and every tip");

  // The exact maximum counts as reachable. An empty `what` means no fault, which also shows that
  // level 6 and world 2 are passed over, since their high targets are still in the sheet.
  sheet[0][5]["Coins"] = 24;
  loaded = EconomySheet::Parse(sheet.dump(), *catalogue_);
  EXPECT_TRUE(loaded.value->FirstUnreachableTarget(*catalogue_, values).what.empty());
}

TEST(XpRewardsTest, ShippedRewardsLoadAndShortListsAreRefused) {
  const auto shipped = game::XpRewards::ParseFile(kAssets / "XpRewards.json");
  ASSERT_TRUE(shipped.ok()) << shipped.error;
  EXPECT_GE(shipped.value->coin_rewards().size(), 9u);
  EXPECT_GE(shipped.value->gem_rewards().size(), 9u);

  // The other list is valid in each text, so the message must name the list at fault. The index in
  // it is zero-based: [2] is the third entry, -1.
  const auto short_list = game::XpRewards::Parse(R"({"XpCoinReward": [1, 2], "XpGemReward": [1,1,1,1,1,1,1,1,1]})");
  EXPECT_EQ(short_list.error.rfind("\"XpCoinReward\": expected an array of at least 9", 0), 0u) << short_list.error;
  const auto negative = game::XpRewards::Parse(R"({"XpCoinReward": [1,1,1,1,1,1,1,1,1], "XpGemReward": [1,1,-1,1,1,1,1,1,1]})");
  EXPECT_EQ(negative.error.rfind("\"XpGemReward\"[2]: expected an integer", 0), 0u) << negative.error;
}

}  // namespace
