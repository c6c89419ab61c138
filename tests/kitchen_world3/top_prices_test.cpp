// The most a breakfast dish can earn, as the level data's check reads it.
#include <gtest/gtest.h>

#include <filesystem>

#include "customers/customer.h"
#include "economy/dish_values.h"
#include "economy/economy_sheet.h"
#include "economy/order_catalogue_data.h"
#include "kitchen_world3/world3_top_prices.h"
#include "sim/driver.h"

namespace game::testing {
namespace {

const std::filesystem::path kAssets = TT_SOURCE_ASSETS_DIR;
constexpr int kWorld3 = 2;

TEST(World3TopPrices, EveryCatalogueDishIsPricedAndTheShippedTargetsAreReachable) {
  const auto catalogue = OrderCatalogueData::ParseFile(kAssets / "OrderCatalogue.json");
  ASSERT_TRUE(catalogue.ok()) << catalogue.error;
  DishValues values;
  values.set(kWorld3, world3::top_price_of, Customer::kTipPerDish);
  // An unpriced component would leave its dishes, and so their levels, unchecked.
  for (const OrderDefinition& order : catalogue.value->orders(kWorld3)) {
    EXPECT_TRUE(values.most_for(kWorld3, order.components)) << order.id;
  }
  const struct {
    const char* id;
    int most;
  } dishes[] = {
      {"T3_A8", 12 + 9 + 8 + 8 + 3},  // egg, toast, steak, fries on the egg plate
      {"T3_B6", 12 + 4 + 8 + 3},      // pancake, honey (never upgraded), ice cream
      {"T3_C1", 12 + 3},
      {"T3_D1", 14 + 3},              // a shake
      {"T3_E1", 14 + 3},              // an ice-cream cup
  };
  for (const auto& dish : dishes) {
    EXPECT_EQ(values.most_for(kWorld3, *catalogue.value->components_of(kWorld3, dish.id)), dish.most) << dish.id;
  }
  EXPECT_FALSE(world3::top_price_of("kebab"));

  const auto sheet = EconomySheet::ParseFile(kAssets / "EconomySheet.json", *catalogue.value);
  ASSERT_TRUE(sheet.ok()) << sheet.error;
  const EconomySheet::Fault fault = sheet.value->FirstUnreachableTarget(*catalogue.value, values);
  EXPECT_TRUE(fault.what.empty()) << fault.where << ": " << fault.what;
}

TEST(World3TopPrices, TheGameChecksTheBreakfastKitchensLevels) {
  sim::Driver driver;
  EXPECT_TRUE(driver.runtime().global<DishValues>().knows(kWorld3));
}

}  // namespace
}  // namespace game::testing
