// The pie line: the oven, pie plates and their three toppings.
#include "breakfast_fixture.h"
#include "kitchen/bin.h"
#include "kitchen_world3/t3_pie.h"
#include "kitchen_world3/t3_pie_maker.h"
#include "kitchen_world3/t3_pie_plate.h"
#include "platform/text.h"

namespace game::testing {
namespace {

using Items = std::vector<std::string>;

// Tests the oven, which bakes a batch of pies on a press and sends them to the free plates, and
// the toppings those plates then accept. bake() presses and waits for both the bake and the jump,
// so pies lie on their plates when it returns; tests that need a moment during the bake press the
// oven themselves. The level counter must be at least 8, or the oven refuses the press.
class PieTest : public BreakfastTest {
 protected:
  T3PieMaker& oven() { return the<T3PieMaker>("pie_oven"); }
  T3PiePlate& plate(int i) { return the<T3PiePlate>("pie_plate_" + std::to_string(i)); }
  void bake() {
    ASSERT_TRUE(driver.press(&oven().gameObject()));
    driver.advance(oven().ready_time + 0.6);
  }
};

TEST_F(PieTest, FullPieAtLevelZeroPaysTwentyAndFourXp) {
  load({{"T3Level_Locking", 30}});
  bake();
  ASSERT_TRUE(plate(0).pie_placed);
  EXPECT_TRUE(plate(0).drag_able);
  for (const char* topping : {"mango", "strawberry", "cream"}) drop(object(topping), plate(0).gameObject());
  EXPECT_EQ(plate(0).price, 20);
  // Pie, mango, strawberry and cream count one point each.
  EXPECT_EQ(plate(0).xp, 4);
  EXPECT_EQ(plate(0).ID, "T3_C8");
  EXPECT_EQ(plate(0).items_list, (Items{"pie_plate", "pie", "mango", "strawberry", "cream"}));
}

TEST_F(PieTest, ABakeFillsOnePlatePerSpaceLevelAndDestroysPiesWithoutAPlate) {
  load({{"T3Level_Locking", 8}, {"t3_pie_spaces_upgrade", 1}});
  bake();
  EXPECT_TRUE(plate(0).pie_placed);
  EXPECT_TRUE(plate(1).pie_placed);
  // Spaces level 1 opens plates 0 and 1 only.
  EXPECT_FALSE(plate(2).gameObject().activeSelf());
  const std::size_t pies = count<T3Pie>();  // three templates and two pies on plates
  EXPECT_EQ(pies, 5u);
  plate(0).Reset();
  driver.step(1);
  bake();  // plate 1 still holds its pie: the second pie has nowhere to go
  EXPECT_TRUE(plate(0).pie_placed);
  // Reset takes one pie away and the bake adds two, of which only the one for plate 0 survives, so
  // the count is five again.
  EXPECT_EQ(count<T3Pie>(), pies);
  EXPECT_EQ(plate(1).price, 8);
  EXPECT_EQ(the<engine::Text>("bin_txt").text, "");  // nothing charged for it
}

TEST_F(PieTest, PiesFromTheOvenNeverTouchTheBinOrTheCustomers) {
  load({{"T3Level_Locking", 20}});
  ASSERT_TRUE(driver.press(&oven().gameObject()));
  // Stops 0.2 s before the end; the later 0.4 s runs past it, so the pies appear while the held
  // mango keeps the bin triggered.
  driver.advance(oven().ready_time - 0.2);
  hold_over(object("mango"), object("bin"));  // held over the bin while the bake ends
  ASSERT_TRUE(the<Bin>("bin").is_trigger);
  driver.advance(0.4);
  EXPECT_TRUE(plate(0).pie_placed);
  EXPECT_EQ(the<engine::Text>("bin_txt").text, "");
  release();
}

TEST_F(PieTest, OvenTemplatesCannotBeTouched) {
  load({{"T3Level_Locking", 8}});
  ASSERT_TRUE(driver.press(&oven().gameObject()));
  driver.step(1);
  engine::GameObject& slot = object("pie_slot_0");
  ASSERT_TRUE(shown(slot));
  // The pie in its slot is visible, but a pointer at that point must not hit it, so it cannot be
  // dragged out of the oven.
  EXPECT_NE(engine::PointerDispatcher::hit_test(driver.scene(), driver.screen_point_of(slot)), &slot);
  EXPECT_FALSE(driver.press(&oven().gameObject()));  // no second bake while one runs
}

TEST_F(PieTest, OvenButtonWaitsForLevelEight) {
  for (const int counter : {7, 8}) {
    SCOPED_TRACE(counter);
    load({{"T3Level_Locking", counter}});
    EXPECT_EQ(driver.press(&oven().gameObject()), counter >= 8);
    EXPECT_EQ(plate(0).gameObject().activeSelf(), counter >= 8);
  }
}

TEST_F(PieTest, ToppingsNeedAPieAndFreezeThePlateForTheirJump) {
  load({{"T3Level_Locking", 19}});
  drop(object("mango"), plate(0).gameObject());
  EXPECT_EQ(plate(0).items_list, (Items{"pie_plate"}));
  bake();
  driver.drag(&object("mango"), &plate(0).gameObject());
  // Checked straight after the drag, while the mango is jumping; 0.55 s later the freeze is over.
  EXPECT_FALSE(plate(0).drag_able);
  driver.advance(0.55);
  EXPECT_TRUE(plate(0).drag_able);
  EXPECT_EQ(plate(0).items_list, (Items{"pie_plate", "pie", "mango"}));
}

TEST_F(PieTest, CreamIsDrawnForThePieAndPricedByItself) {
  load({{"T3Level_Locking", 30}, {"t3_pie_upgrade", 2}, {"t3_pie_cream_upgrade", 1}});
  bake();
  drop(object("cream"), plate(0).gameObject());
  // Level 2 pie at 12 and level 1 cream at 6 make 18.
  EXPECT_EQ(plate(0).price, 12 + 6);
  std::vector<std::string> placed;
  for (auto* child : plate(0).pos_obj->transform().children()) placed.push_back(picture_of(*child));
  // The cream's picture takes its number from the pie's level 2, not from its own level 1.
  EXPECT_EQ(placed, (Items{"pie_2", "pie_cream_2"}));
}

}  // namespace
}  // namespace game::testing
