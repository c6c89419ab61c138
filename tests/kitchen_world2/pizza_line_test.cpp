// The pizza line as a player drives it: bases onto places, into ovens, baked pizzas kept on
// places, burnt ones only into the bin.
#include "kitchen_world2/t2_place_holder.h"
#include "kitchen_world2/t2_plate_round_pizza.h"
#include "platform/image.h"
#include "platform/particle_effect.h"
#include "world2_fixture.h"

namespace game::testing {
namespace {

TEST_F(World2KitchenTest, ATapMakesAPizzaOnlyWhileARoundPlaceIsFree) {
  for (const int working_spaces : {0, 1}) {
    SCOPED_TRACE(working_spaces);
    load({{"t2_round_pizza_update", working_spaces}});
    ASSERT_NE(start_pizza(), nullptr);
    EXPECT_EQ(start_pizza() != nullptr, working_spaces == 1);
    const std::size_t made = pizzas().size();
    const std::size_t objects = driver.scene().object_count();
    EXPECT_EQ(start_pizza(), nullptr);  // every open place busy: the copy is gone at once
    EXPECT_EQ(pizzas().size(), made);
    EXPECT_EQ(driver.scene().object_count(), objects);
  }
}

TEST_F(World2KitchenTest, NoRectPizzaBeforeLevelFourIsOpen) {
  load({{"T2Level_Locking", 3}, {"t2_rect_pizza_update", 1}});
  EXPECT_FALSE(object("rect_pizza_source").activeInHierarchy());
  EXPECT_TRUE(the<T2PlaceHolder>("rect_place_0").is_locked);
  EXPECT_TRUE(the<T2PlaceHolder>("rect_place_1").is_locked);
  load({{"T2Level_Locking", 4}, {"t2_rect_pizza_update", 0}});
  T2PizzaPlate* rect = start_pizza("rect_pizza_source");
  ASSERT_NE(rect, nullptr);
  EXPECT_TRUE(rect->is_rect());
  EXPECT_EQ(rect->place_holder.get(), &the<T2PlaceHolder>("rect_place_0"));
  EXPECT_EQ(rect->price, 8);
}

TEST_F(World2KitchenTest, APizzaOverTwoFreeOvensGoesToTheFirstInTheList) {
  load({{"t2_furncae_update", 1}});
  T2PizzaPlate& pizza = *start_pizza();
  top(pizza, "cheese");
  // Dropped across both ovens, nearer the second.
  const engine::Vec2 first = driver.drop_point_of(object("pizza_oven_0"));
  const engine::Vec2 second = driver.drop_point_of(object("pizza_oven_1"));
  driver.drag_to_point(&pizza.gameObject(), first + (second - first) * 0.6f);
  EXPECT_EQ(pizza.stovetype.get(), &the<T2StovePizza>("pizza_oven_0"));
  EXPECT_TRUE(the<T2StovePizza>("pizza_oven_0").is_busy);
  EXPECT_FALSE(the<T2StovePizza>("pizza_oven_1").is_busy);
  EXPECT_FALSE(pizza.place_holder);
  EXPECT_FALSE(the<T2PlaceHolder>("round_place_0").is_busy);  // the place is free for the next base
}

TEST_F(World2KitchenTest, ARawPizzaWithoutCheeseStaysOnItsPlace) {
  load();
  T2PizzaPlate& pizza = *start_pizza();
  top(pizza, "olives");
  EXPECT_FALSE(pizza.drag_able);
  driver.drag(&pizza.gameObject(), &object("pizza_oven_0"));
  EXPECT_FALSE(pizza.stovetype);
  EXPECT_EQ(pizza.place_holder.get(), &the<T2PlaceHolder>("round_place_0"));
  top(pizza, "cheese");
  EXPECT_TRUE(pizza.drag_able);
  driver.drag(&pizza.gameObject(), &object("pizza_oven_0"));
  EXPECT_EQ(pizza.stovetype.get(), &the<T2StovePizza>("pizza_oven_0"));
}

TEST_F(World2KitchenTest, AHeldBakedPizzaDoesNotBurnAndResumesWhereItStopped) {
  load();
  T2PizzaPlate& pizza = baked_pizza();
  T2StovePizza& oven = the<T2StovePizza>("pizza_oven_0");
  ASSERT_TRUE(pizza.is_baked);
  driver.advance(2.0);  // 2 of the 4 burn seconds gone
  press_and_hold(pizza.gameObject());
  driver.advance(oven.burning_time * 3);
  EXPECT_FALSE(pizza.is_burn);
  EXPECT_TRUE(oven.countdown().paused());
  EXPECT_FALSE(oven.timer_obj->activeSelf());
  release();  // nothing takes it: back into its oven
  EXPECT_EQ(pizza.stovetype.get(), &oven);
  EXPECT_EQ(pizza.gameObject().transform().parent(), &oven.gameObject());
  driver.advance(oven.burning_time - 2.0 - 0.5);
  EXPECT_FALSE(pizza.is_burn);
  driver.advance(1.0);
  EXPECT_TRUE(pizza.is_burn);
  EXPECT_TRUE(oven.burn_par->isPlaying());
}

// While the lesson waits for its serving step, a baked pizza gets no burn countdown at all;
// picking it up and putting it back must neither start nor resume one.
TEST_F(World2KitchenTest, TheLessonPizzaNeverBurnsAndSurvivesTwoPickUps) {
  load({{"T2_tut_round_pizza_drag_customer", 0}});
  T2PizzaPlate& pizza = baked_pizza();
  T2StovePizza& oven = the<T2StovePizza>("pizza_oven_0");
  ASSERT_TRUE(pizza.is_baked);
  EXPECT_FALSE(oven.has_burn_countdown());
  for (int pickup = 0; pickup < 2; ++pickup) {
    press_and_hold(pizza.gameObject());
    driver.advance(1.0);
    release();
    EXPECT_EQ(pizza.stovetype.get(), &oven);
  }
  EXPECT_FALSE(oven.countdown().alive());
  driver.advance(60);
  EXPECT_FALSE(pizza.is_burn);
  EXPECT_TRUE(pizza.drag_able);
}

TEST_F(World2KitchenTest, ABakedPizzaMovedToAPlaceFreesItsOvenAndNeverBurns) {
  load({{"t2_round_pizza_update", 1}});
  T2PizzaPlate& pizza = baked_pizza();
  T2StovePizza& oven = the<T2StovePizza>("pizza_oven_0");
  driver.drag(&pizza.gameObject(), &object("round_place_1"));
  EXPECT_FALSE(oven.is_busy);
  EXPECT_FALSE(oven.countdown().alive());
  EXPECT_FALSE(pizza.stovetype);
  // The first free place of its shape takes it (the touched one was the second).
  EXPECT_EQ(pizza.place_holder.get(), &the<T2PlaceHolder>("round_place_0"));
  EXPECT_EQ(pizza.gameObject().transform().localScale().x, 1.0f);
  EXPECT_EQ(pizza.gameObject().transform().localEulerAngles().x, 0.0f);
  EXPECT_EQ(pizzas().size(), 1u);  // in the plate list once
  driver.advance(60);
  EXPECT_FALSE(pizza.is_burn);
  EXPECT_TRUE(pizza.drag_able);
}

TEST_F(World2KitchenTest, APizzaMovedBetweenPlacesFreesTheOneItLeft) {
  load({{"t2_round_pizza_update", 1}});
  T2PizzaPlate& pizza = baked_pizza();
  T2PlaceHolder& first = the<T2PlaceHolder>("round_place_0");
  T2PlaceHolder& second = the<T2PlaceHolder>("round_place_1");
  driver.drag(&pizza.gameObject(), &first.gameObject());
  ASSERT_EQ(pizza.place_holder.get(), &first);
  T2PizzaPlate* other = start_pizza();  // takes the second place
  ASSERT_NE(other, nullptr);
  driver.drag(&other->gameObject(), &object("bin"));  // raw and cheeseless: cannot move
  ASSERT_EQ(other->place_holder.get(), &second);
  top(*other, "cheese");
  driver.drag(&other->gameObject(), &object("bin"));
  driver.step(1);
  EXPECT_FALSE(second.is_busy);
  driver.drag(&pizza.gameObject(), &second.gameObject());
  EXPECT_EQ(pizza.place_holder.get(), &second);
  EXPECT_FALSE(first.is_busy);
  T2PizzaPlate* next = start_pizza();  // the place it left takes a new base at once
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->place_holder.get(), &first);
}

TEST_F(World2KitchenTest, ABurntPizzaGoesOnlyToTheBin) {
  load();
  T2PizzaPlate& pizza = baked_pizza();
  T2StovePizza& oven = the<T2StovePizza>("pizza_oven_0");
  driver.advance(oven.burning_time + 0.1);
  ASSERT_TRUE(pizza.is_burn);
  driver.drag(&pizza.gameObject(), &object("round_place_1"));
  EXPECT_EQ(pizza.stovetype.get(), &oven);
  EXPECT_TRUE(oven.burn_par->isPlaying());
  EXPECT_FALSE(oven.timer_obj->activeSelf());
  const engine::Ref<T2PizzaPlate> held(&pizza);
  const int price = pizza.price;  // base and cheese
  EXPECT_EQ(price, 8 + 3);
  driver.drag(&pizza.gameObject(), &object("bin"));
  driver.step(1);
  EXPECT_FALSE(held);
  EXPECT_FALSE(oven.is_busy);
  EXPECT_FALSE(oven.burn_par->isPlaying());
  EXPECT_EQ(bin_text(), "-$" + std::to_string(price));
  EXPECT_TRUE(pizzas().empty());
}

struct OvenCase {
  int stored_level;
  float cooking_time;
  float burning_time;
};

// A better oven bakes faster and waits longer; a stored level outside the table counts as its
// nearest end.
TEST_F(World2KitchenTest, OvenTimesFollowItsUpgradeLevel) {
  for (const OvenCase c : {OvenCase{0, 7, 4}, OvenCase{1, 5, 5}, OvenCase{2, 4, 6}, OvenCase{3, 3, 7},
                           OvenCase{4, 3, 7}, OvenCase{-1, 7, 4}}) {
    SCOPED_TRACE(c.stored_level);
    load({{"t2_furncae_update", c.stored_level}});
    T2StovePizza& oven = the<T2StovePizza>("pizza_oven_0");
    EXPECT_EQ(oven.cooking_time, c.cooking_time);
    EXPECT_EQ(oven.burning_time, c.burning_time);
    EXPECT_EQ(the<T2StovePizza>("pizza_oven_3").is_locked, c.stored_level < 3);
  }
}

TEST_F(World2KitchenTest, ABestOvenBakesInThreeSecondsAndBurnsSevenLater) {
  load({{"t2_furncae_update", 3}});
  T2PizzaPlate& pizza = *start_pizza();
  top(pizza, "cheese");
  driver.drag(&pizza.gameObject(), &object("pizza_oven_0"));
  driver.advance(2.8);
  EXPECT_FALSE(pizza.is_baked);
  driver.advance(0.4);  // 3 s and the 0.1 s until it can be touched
  EXPECT_TRUE(pizza.is_baked);
  driver.advance(6.6);
  EXPECT_FALSE(pizza.is_burn);
  driver.advance(0.6);
  EXPECT_TRUE(pizza.is_burn);
}

}  // namespace
}  // namespace game::testing
