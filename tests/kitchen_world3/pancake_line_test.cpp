// The pancake line: griddles, pancake plates and their three toppings.
#include "breakfast_fixture.h"
#include "kitchen_world3/t3_cake.h"
#include "kitchen_world3/t3_cake_plate.h"
#include "kitchen_world3/t3_cake_stove.h"
#include "kitchen_world3/t3_fruits.h"

namespace game::testing {
namespace {

using Items = std::vector<std::string>;

// Covers the way of a pancake from griddle to plate and the honey, fruits and scoop that go on
// top. Most tests start with pancake_on_plate(), since the plate refuses toppings until it holds a
// pancake; its drop also waits out the landing, so the plate is movable afterwards.
// placed_pictures() lists what lies on the plate in child order, which is also the order of
// drawing, so the last picture is the topmost. The level counter has to be high enough for the
// toppings a test uses.
class PancakeTest : public BreakfastTest {
 protected:
  T3CakePlate& plate() { return the<T3CakePlate>("cake_plate_0"); }
  void pancake_on_plate() {
    drop(cooked("cake_source", "griddle_0"), plate().gameObject());
    ASSERT_TRUE(plate().cake_placed);
  }
  std::vector<std::string> placed_pictures() {
    std::vector<std::string> pictures;
    for (auto* child : plate().pos_obj->transform().children()) pictures.push_back(picture_of(*child));
    return pictures;
  }
};

TEST_F(PancakeTest, PancakeWithHoneyAndFruitsPaysSixteenAndThreeXp) {
  load({{"T3Level_Locking", 15}});
  pancake_on_plate();
  EXPECT_FALSE(the<Stove>("griddle_0").is_busy);
  drop(object("honey"), plate().gameObject());
  drop(object("fruits"), plate().gameObject());
  EXPECT_EQ(plate().price, 16);
  // One point for each of the three foods; the plate heads items_list but adds none.
  EXPECT_EQ(plate().xp, 3);
  EXPECT_EQ(plate().ID, "T3_B5");
  EXPECT_EQ(plate().items_list, (Items{"cake_plate", "cake", "honey", "fruits"}));
}

TEST_F(PancakeTest, PlacedPancakeLiesOnNoGriddleAndCannotBeMoved) {
  load({{"T3Level_Locking", 4}});
  engine::GameObject& cake = cooked("cake_source", "griddle_0");
  // The dragged pancake itself ends up on the plate, not a copy, so the reference to it stays good
  // for the checks below.
  drop(cake, plate().gameObject());
  auto& food = *cake.GetComponent<T3Cake>();
  // With its stove link cleared, the pancake no longer holds the griddle, and the next tap can use
  // it.
  EXPECT_FALSE(food.StoveType);
  EXPECT_FALSE(food.drag_able);
  EXPECT_FALSE(food.tapp_able);
  driver.tap(&object("cake_source"));
  EXPECT_EQ(item_on("griddle_0")->GetComponent<T3Cake>()->isCooked, false);  // the griddle took the next one
}

TEST_F(PancakeTest, ToppingsNeedAPancakeFirst) {
  load({{"T3Level_Locking", 15}});
  drop(object("honey"), plate().gameObject());
  // The refused honey leaves no entry and no price, and the plate still takes a pancake and honey
  // afterwards.
  EXPECT_EQ(plate().items_list, (Items{"cake_plate"}));
  EXPECT_EQ(plate().price, 0);
  pancake_on_plate();
  drop(object("honey"), plate().gameObject());
  EXPECT_EQ(plate().items_list, (Items{"cake_plate", "cake", "honey"}));
}

TEST_F(PancakeTest, RawOrBurntPancakeDoesNotTouchThePlate) {
  load({{"T3Level_Locking", 4}});
  driver.tap(&object("cake_source"));
  engine::GameObject& cake = *item_on("griddle_0");
  auto& stove = the<Stove>("griddle_0");
  // Passes both stages in one go, ending 0.1 s after the pancake burns.
  driver.advance(stove.cooking_time + stove.burning_time + 0.1);
  ASSERT_TRUE(cake.GetComponent<T3Cake>()->isBurned);
  const engine::Vec3 size = plate().transform().localScale();
  // Holding instead of dropping lets the test see that the plate neither registers the pancake nor
  // changes size under it.
  hold_over(cake, plate().gameObject());
  EXPECT_FALSE(plate().is_trigger);
  EXPECT_EQ(plate().transform().localScale(), size);
  release();
  EXPECT_FALSE(plate().cake_placed);
  EXPECT_EQ(item_on("griddle_0"), &cake);
}

TEST_F(PancakeTest, PlateMovesHalfASecondAfterThePancakeAndStaysMovableUnderToppings) {
  load({{"T3Level_Locking", 15}});
  driver.drag(&cooked("cake_source", "griddle_0"), &plate().gameObject());
  driver.advance(0.45);
  EXPECT_FALSE(plate().drag_able);
  driver.advance(0.1);
  EXPECT_TRUE(plate().drag_able);
  driver.drag(&object("fruits"), &plate().gameObject());
  // Read with no wait after the drag, so during the topping's jump. Egg and pie plates freeze at
  // this point; a pancake plate does not.
  EXPECT_TRUE(plate().drag_able);
}

TEST_F(PancakeTest, ScoopStaysOnTopWhateverTheOrder) {
  load({{"T3Level_Locking", 28}});
  pancake_on_plate();
  drop(object("honey"), plate().gameObject());
  drop(object("icecream"), plate().gameObject());
  // Fruits come after the scoop here, yet must be placed below it.
  drop(object("fruits"), plate().gameObject());
  const Items pictures = placed_pictures();
  ASSERT_EQ(pictures.size(), 4u);
  EXPECT_EQ(pictures.back(), "cake_icecream_1_0");
  EXPECT_EQ(plate().ID, "T3_B8");
}

TEST_F(PancakeTest, ToppingsTakeTheShapeOfThePancake) {
  load({{"T3Level_Locking", 28}, {"t3_pan_cake_upgrade", 1}, {"t3_pancake_fruits_upgrade", 2}});
  pancake_on_plate();
  for (const char* topping : {"honey", "fruits", "icecream"}) drop(object(topping), plate().gameObject());
  // For fruits and scoop the first number is the pancake level plus one and the second their own
  // level: level 1 pancake and level 2 fruits give 2_2. Honey carries the pancake level alone.
  EXPECT_EQ(placed_pictures(), (Items{"cake_1", "cake_honey_1", "cake_fruits_2_2", "cake_icecream_2_0"}));
  EXPECT_EQ(plate().price, 10 + 4 + 8 + 4);
}

TEST_F(PancakeTest, HoneyOnTheNextPlateAfterServingAScoopIsFine) {
  load({{"T3Level_Locking", 28}});
  pancake_on_plate();
  drop(object("icecream"), plate().gameObject());
  ASSERT_TRUE(plate().cake_ice_cream_obj);
  plate().Reset();  // as the customer who took it does
  // A reference kept past Reset would point the next topping at a scoop that has left the plate.
  EXPECT_FALSE(plate().cake_ice_cream_obj);
  // Gives the old pieces a frame to go, so that only the new pancake and honey are listed below.
  driver.step(1);
  pancake_on_plate();
  drop(object("honey"), plate().gameObject());
  EXPECT_EQ(plate().items_list, (Items{"cake_plate", "cake", "honey"}));
  EXPECT_EQ(placed_pictures(), (Items{"cake_0", "cake_honey_0"}));
}

TEST_F(PancakeTest, PancakesOpenFromLevelFour) {
  for (const int counter : {3, 4}) {
    SCOPED_TRACE(counter);
    load({{"T3Level_Locking", counter}});
    const bool open = counter >= 4;
    EXPECT_EQ(object("cake_source").activeSelf(), open);
    EXPECT_EQ(the<T3CakeStove>("griddle_0").is_locked, !open);
    EXPECT_EQ(object("griddle_0_lock").activeSelf(), !open);
    EXPECT_EQ(object("cake_plate_0").activeSelf(), open);
    EXPECT_TRUE(the<T3CakeStove>("griddle_1").is_locked);  // beyond the griddle upgrade
  }
}

}  // namespace
}  // namespace game::testing
