// The top prices the level data's check counts on are what the fully upgraded pizza kitchen
// really sells for, and they price every world-2 dish, so no level escapes the check.
#include <filesystem>

#include "customers/customer.h"
#include "economy/dish_values.h"
#include "economy/economy_sheet.h"
#include "economy/order_catalogue_data.h"
#include "kitchen_world2/t2_donut.h"
#include "kitchen_world2/t2_drink.h"
#include "kitchen_world2/t2_ice_cream.h"
#include "kitchen_world2/t2_soop.h"
#include "kitchen_world2/world2_top_prices.h"
#include "world2_fixture.h"

namespace game::testing {
namespace {

// Both JSON files are read from this directory, whose path the macro fixes at compile time.
const std::filesystem::path kAssets = TT_SOURCE_ASSETS_DIR;

class World2TopPricesTest : public World2KitchenTest {
 protected:
  // A failed ASSERT here keeps the test body from running, so no test works on an empty catalogue.
  void SetUp() override {
    auto loaded = OrderCatalogueData::ParseFile(kAssets / "OrderCatalogue.json");
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    catalogue_ = std::move(*loaded.value);
    // Worlds are counted from zero, so 1 is world 2. The tip passed here is part of what most_for
    // returns, which is why counted takes it off again.
    values_.set(1, world2::top_price_of, Customer::kTipPerDish);
  }
  // What the check counts for one dish, tip left out.
  int counted(const char* order_id) {
    const auto* components = catalogue_.components_of(1, order_id);
    EXPECT_NE(components, nullptr) << order_id;
    // EXPECT does not leave the function, so this return keeps the null pointer from being used
    // below. A dish without a price also ends up negative and so matches no real price.
    if (!components) return -1;
    return values_.most_for(1, *components).value_or(-1) - Customer::kTipPerDish;
  }

  OrderCatalogueData catalogue_;
  DishValues values_;
};

// Both pizzas get as many toppings as their shape takes in this test: cheese and ketchup on each,
// olives and sausage on the round one, mushroom and capsicum on the rectangular one.
TEST_F(World2TopPricesTest, TheFullyUpgradedKitchenSellsEachDishForWhatTheCheckCounts) {
  load({{"t2_round_pizza_update", 1}, {"t2_rect_pizza_update", 1}, {"t2_cheese_update", 2},
        {"t2_ketchup_update", 2},     {"t2_mushroom_update", 2},   {"t2_olives_update", 2},
        {"t2_capsicum_update", 2},    {"t2_sausage_update", 2},    {"t2_donut_update", 2},
        {"t2_soop_update", 2},        {"t2_drink_update", 2},      {"t2_sweet_update", 2}});
  T2PizzaPlate& round = *start_pizza();
  for (const char* topping : {"cheese", "ketchup", "olives", "sausage"}) top(round, topping);
  T2PizzaPlate& rect = *start_pizza("rect_pizza_source");
  for (const char* topping : {"cheese", "ketchup", "mushroom", "capsicum"}) top(rect, topping);
  // The IDs are asserted before the prices, because a refused topping would leave a different dish
  // and make the price comparison meaningless.
  ASSERT_EQ(round.ID, "T2_A8");
  ASSERT_EQ(rect.ID, "T2_B8");
  EXPECT_EQ(round.price, counted("T2_A8"));
  EXPECT_EQ(rect.price, counted("T2_B8"));
  // The side dishes need no cooking or serving here: their scene objects already carry the
  // upgraded price after loading.
  EXPECT_EQ(the<T2Donut>("donut_source").price, counted("T2_D1"));
  EXPECT_EQ(the<T2Soop>("soup_bowl_0").price, counted("T2_E1"));
  EXPECT_EQ(the<T2Drink>("drink_barrel_0_glass").price, counted("T2_C1"));
  EXPECT_EQ(the<T2IceCream>("ice_cream").price, counted("T2_F1"));
}

TEST_F(World2TopPricesTest, EveryDishIsPricedAndTheShippedTargetsCanBeReached) {
  for (const OrderDefinition& order : catalogue_.orders(1))
    EXPECT_TRUE(values_.most_for(1, order.components).has_value()) << order.id;
  // An unknown component gives no value rather than a price of zero, so the has_value check above
  // can really fail.
  EXPECT_FALSE(world2::top_price_of("kebab").has_value());
  const auto sheet = EconomySheet::ParseFile(kAssets / "EconomySheet.json", catalogue_);
  ASSERT_TRUE(sheet.ok()) << sheet.error;
  const auto fault = sheet.value->FirstUnreachableTarget(catalogue_, values_);
  // Both texts are empty when every target can be reached. Joining them makes a failure print the
  // place and the problem together.
  EXPECT_EQ(fault.where + fault.what, "");
}

}  // namespace
}  // namespace game::testing
