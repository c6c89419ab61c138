// Toppings as a player lays them on: any order makes the same pizza, cheese makes it movable,
// a topping is placed once, only on a raw pizza on its place, and is never thrown away.
#include "kitchen_world2/t2_cheese.h"
#include "kitchen_world2/t2_ketchup.h"
#include "kitchen_world2/t2_olives.h"
#include "platform/image.h"
#include "world2_fixture.h"

namespace game::testing {
namespace {

std::vector<std::string> layer_order(const T2PizzaPlate& pizza) {
  std::vector<std::string> names;
  for (engine::GameObject* child : pizza.pos_obj->transform().children()) {
    const PlateComponent* component = pizza.recipe().component_of(*child);
    names.push_back(component ? component->id : "?");
  }
  return names;
}

TEST_F(World2KitchenTest, ToppingsInAnyOrderMakeTheSamePizzaWithKetchupUnderCheese) {
  load();
  T2PizzaPlate& first = *start_pizza();
  top(first, "olives");
  top(first, "cheese");
  top(first, "ketchup");
  driver.drag(&first.gameObject(), &object("pizza_oven_0"));  // frees the place for the second
  T2PizzaPlate& second = *start_pizza();
  top(second, "ketchup");
  top(second, "olives");
  top(second, "cheese");
  EXPECT_EQ(first.ID, "T2_A5");
  EXPECT_EQ(second.ID, first.ID);
  EXPECT_EQ(layer_order(first), (std::vector<std::string>{"ketchup", "cheese", "olives"}));
  EXPECT_EQ(layer_order(second), layer_order(first));
  EXPECT_EQ(first.price, second.price);
  EXPECT_EQ(first.price, 8 + 4 + 3 + 3);
  for (const engine::GameObject* child : second.pos_obj->transform().children())
    EXPECT_TRUE(child->GetComponent<engine::Image>()->enabled) << child->name;
}

TEST_F(World2KitchenTest, ASecondCopyOfAToppingIsRefusedAndCostsNothing) {
  load({{"t2_cheese_update", 2}});
  T2PizzaPlate& pizza = *start_pizza();
  top(pizza, "cheese");
  EXPECT_EQ(pizza.price, 8 + 7);  // cheese at its upgraded price
  const std::size_t objects = driver.scene().object_count();
  top(pizza, "cheese");
  EXPECT_EQ(pizza.price, 8 + 7);
  EXPECT_EQ(pizza.items_list, (std::vector<std::string>{"round_pizza", "cheese"}));
  EXPECT_EQ(pizza.pos_obj->transform().childCount(), 1);
  EXPECT_EQ(driver.scene().object_count(), objects);  // the copy is gone
}

TEST_F(World2KitchenTest, AToppingOfTheOtherShapeFindsNoPizza) {
  load();
  T2PizzaPlate& round = *start_pizza();
  top(round, "mushroom");
  top(round, "capsicum");
  EXPECT_EQ(round.items_list, (std::vector<std::string>{"round_pizza"}));
  EXPECT_EQ(round.price, 8);
}

// A pizza in an oven or baked takes no topping: none is laid on it, so none is charged
// without being part of the dish.
TEST_F(World2KitchenTest, NoToppingGoesOnAPizzaInAnOvenOrBaked) {
  load();
  T2PizzaPlate& pizza = *start_pizza();
  top(pizza, "cheese");
  driver.drag(&pizza.gameObject(), &object("pizza_oven_0"));
  const int price = pizza.price;
  top(pizza, "ketchup");  // baking: its area is off, nothing touches it
  driver.advance(the<T2StovePizza>("pizza_oven_0").cooking_time + 0.2);
  ASSERT_TRUE(pizza.is_baked);
  top(pizza, "ketchup");
  driver.drag(&pizza.gameObject(), &object("round_place_0"));
  top(pizza, "olives");
  EXPECT_EQ(pizza.price, price);
  EXPECT_EQ(pizza.items_list, (std::vector<std::string>{"round_pizza", "cheese"}));
  EXPECT_EQ(pizza.pos_obj->transform().childCount(), 1);
  EXPECT_FALSE(pizza.is_trigger);
}

TEST_F(World2KitchenTest, AToppingReleasedOverTheBinIsNotThrownAway) {
  load();
  const std::size_t objects = driver.scene().object_count();
  driver.drag(&object("cheese_source"), &object("bin"));
  driver.step(1);
  EXPECT_EQ(bin_text(), "");  // nothing charged, nothing shown
  EXPECT_EQ(driver.scene().object_count(), objects);
  EXPECT_EQ(object("cheese_source").transform().position().x, object("cheese_box").transform().position().x);
}

// A placed topping is part of the pizza: pressing on the pizza moves the pizza, never the
// topping, also after the topping's first frame.
TEST_F(World2KitchenTest, APlacedToppingStaysPartOfThePizza) {
  load();
  T2PizzaPlate& pizza = *start_pizza();
  top(pizza, "cheese");
  driver.advance(1.0);
  const auto* cheese = pizza.cheese_obj->GetComponent<T2Cheese>();
  EXPECT_TRUE(cheese->placed());
  EXPECT_FALSE(pizza.cheese_obj->GetComponent<engine::BoxArea>()->enabled);
  const std::size_t objects = driver.scene().object_count();
  driver.drag(&pizza.gameObject(), &object("pizza_oven_0"));
  EXPECT_EQ(pizza.stovetype.get(), &the<T2StovePizza>("pizza_oven_0"));
  EXPECT_EQ(pizza.cheese_obj->transform().parent(), pizza.pos_obj.get());
  EXPECT_EQ(driver.scene().object_count(), objects);
}

struct LockCase {
  const char* source;
  int opens_with_level;  // the first world-2 level at which it is in the kitchen
};

TEST_F(World2KitchenTest, ToppingsArriveWithTheirLevels) {
  for (const LockCase c : {LockCase{"ketchup_source", 8}, LockCase{"mushroom_source", 9},
                           LockCase{"olives_source", 12}, LockCase{"capsicum_source", 24},
                           LockCase{"sausage_source", 25}}) {
    for (const int level : {c.opens_with_level - 1, c.opens_with_level}) {
      SCOPED_TRACE(std::string(c.source) + " at level " + std::to_string(level));
      load({{"T2Level_Locking", level}});
      const auto& topping = the<T2AddsOn>(c.source);
      EXPECT_EQ(topping.is_locked, level < c.opens_with_level);
      EXPECT_EQ(topping.GetComponent<engine::BoxArea>()->enabled, level >= c.opens_with_level);
    }
  }
}

}  // namespace
}  // namespace game::testing
