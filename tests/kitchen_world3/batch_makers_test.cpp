// The blender and the fridge: batches of shakes and ice-cream cups.
#include "breakfast_fixture.h"
#include "kitchen_world3/t3_drink.h"
#include "kitchen_world3/t3_drink_maker.h"
#include "kitchen_world3/t3_ice_cream.h"
#include "kitchen_world3/t3_ice_cream_maker.h"
#include "platform/box_area.h"

namespace game::testing {
namespace {

// Exercises the two batch makers: a press starts a batch, and once ready_time and a short jump
// have passed, the items stand at their serving spots. The helpers out() and inside() describe the
// two resting states of a shake and compare positions exactly. A shake in mid-jump is neither,
// since it can already be dragged but has not reached its spot. Each test loads its own upgrade
// levels before it touches a maker, because they decide how many spots, which prices and which
// times apply.
class BatchTest : public BreakfastTest {
 protected:
  T3DrinkMaker& blender() { return the<T3DrinkMaker>("blender"); }
  T3Drink& shake(int i) { return the<T3Drink>("shake_" + std::to_string(i)); }
  // The extra 0.6 s outlasts the jump, so shakes are at rest on return. A failed ASSERT here
  // leaves only this helper, and the calling test runs on.
  void make_shakes() {
    ASSERT_TRUE(driver.press(&blender().gameObject()));
    driver.advance(blender().ready_time + 0.6);
  }
  bool out(T3Drink& item) {
    return item.ready_to_serve && item.drag_able && shown(item.gameObject()) &&
           item.transform().position() == item.drink_pos->transform().position();
  }
  bool inside(T3Drink& item) {
    return !item.ready_to_serve && !item.drag_able && !shown(item.gameObject()) &&
           !item.GetComponent<engine::BoxArea>()->enabled &&
           item.transform().position() == item.position_in_blender &&
           item.transform().localScale() == engine::Vec3{0.43f, 0.43f, 1};
  }
};

TEST_F(BatchTest, ABatchMakesOneItemPerSpaceLevel) {
  // Level 0 gives one shake and level 2 gives three, so shake 1 comes out only in the second round
  // and shake 2 stays inside in the first.
  for (const int space : {0, 2}) {
    SCOPED_TRACE(space);
    load({{"t3_shake_spaces_upgrade", space}});
    make_shakes();
    EXPECT_TRUE(out(shake(0)));
    EXPECT_EQ(out(shake(1)), space >= 1);
    EXPECT_EQ(inside(shake(2)), space < 2);
  }
}

TEST_F(BatchTest, PressWithEveryServingSpotFullChangesNothing) {
  load({{"t3_shake_spaces_upgrade", 1}});
  make_shakes();
  // The maker accepts this press and runs its timer although both spots are taken; the batch then
  // ends without bringing out shake 2.
  ASSERT_TRUE(driver.press(&blender().gameObject()));
  EXPECT_TRUE(object("blender_timer").activeSelf());
  driver.advance(blender().ready_time + 0.6);
  EXPECT_TRUE(out(shake(0)));
  EXPECT_TRUE(out(shake(1)));
  EXPECT_TRUE(inside(shake(2)));
  EXPECT_FALSE(object("blender_timer").activeSelf());
}

TEST_F(BatchTest, ShakeTakenDuringABatchIsRefilledAtItsEnd) {
  load({{"t3_shake_spaces_upgrade", 1}});
  make_shakes();
  ASSERT_TRUE(driver.press(&blender().gameObject()));
  shake(0).Reset();  // as the customer who took it does
  EXPECT_TRUE(inside(shake(0)));
  // Only spot 0 is free when the batch ends, so shake 0 comes out again while shake 1 keeps its
  // place.
  driver.advance(blender().ready_time + 0.6);
  EXPECT_TRUE(out(shake(0)));
  EXPECT_TRUE(out(shake(1)));
}

TEST_F(BatchTest, ShakeTakenWhileJumpingOutStaysInside) {
  load();
  ASSERT_TRUE(driver.press(&blender().gameObject()));
  driver.advance(blender().ready_time + 0.2);  // mid-jump
  ASSERT_TRUE(shake(0).drag_able);
  shake(0).Reset();
  // Long enough for the interrupted jump to have finished: if Reset left it running, the shake
  // would end at its serving spot.
  driver.advance(0.6);
  EXPECT_TRUE(inside(shake(0)));
}

TEST_F(BatchTest, PricesAndTimesFollowTheUpgradeLevels) {
  load({{"t3_shake_upgrade", 2}, {"T3Level_Locking", 24}, {"t3_ice_cream_upgrade", 1}});
  EXPECT_FLOAT_EQ(blender().ready_time, 3);
  EXPECT_EQ(shake(2).price, 14);
  EXPECT_EQ(shake(2).xp, 2);
  EXPECT_EQ(picture_of(blender().gameObject()), "t3_blender_2");
  EXPECT_EQ(picture_of(shake(0).gameObject()), "t3_shake_2");
  auto& fridge = the<T3IceCreamMaker>("fridge");
  EXPECT_FLOAT_EQ(fridge.ready_time, 5);
  EXPECT_EQ(the<T3IceCream>("ice_cream_0").price, 11);
}

TEST_F(BatchTest, FridgeOpensAtLevelTwentyFour) {
  for (const int counter : {23, 24}) {
    SCOPED_TRACE(counter);
    load({{"T3Level_Locking", counter}});
    auto& fridge = the<T3IceCreamMaker>("fridge");
    EXPECT_EQ(fridge.is_locked, counter < 24);
    // The result of press tells whether the maker took it, so a locked fridge must give false.
    EXPECT_EQ(driver.press(&fridge.gameObject()), counter >= 24);
  }
}

TEST_F(BatchTest, FridgeShowsItsCupsInsideWhileMaking) {
  load({{"T3Level_Locking", 24}, {"t3_icecream_spaces_upgrade", 1}});
  auto& fridge = the<T3IceCreamMaker>("fridge");
  ASSERT_TRUE(driver.press(&fridge.gameObject()));
  EXPECT_EQ(picture_of(fridge.gameObject()), "t3_fridge_closed");
  // Spaces level 1 means two cups, numbered 0 and 1, so cup 2 stays hidden.
  EXPECT_TRUE(shown(object("ice_cream_1")));
  EXPECT_FALSE(shown(object("ice_cream_2")));
  driver.advance(fridge.ready_time + 0.6);
  EXPECT_EQ(picture_of(fridge.gameObject()), "t3_fridge_open");
  auto& cup = the<T3IceCream>("ice_cream_1");
  EXPECT_TRUE(cup.ready_to_serve);
  EXPECT_EQ(cup.transform().position(), cup.ice_pos->transform().position());
}

}  // namespace
}  // namespace game::testing
