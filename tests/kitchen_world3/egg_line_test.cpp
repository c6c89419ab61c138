// The egg line: pans, egg plates, the three sides and the toaster.
#include "breakfast_fixture.h"
#include "kitchen_world3/t3_bread.h"
#include "kitchen_world3/t3_bread_maker.h"
#include "kitchen_world3/t3_egg.h"
#include "kitchen_world3/t3_egg_plate.h"
#include "kitchen_world3/t3_m_egg_stove.h"
#include "platform/box_area.h"

namespace game::testing {
namespace {

using Items = std::vector<std::string>;

TEST_F(BreakfastTest, PansFryByTheirUpgradeLevel) {
  struct Case {
    int level;
    int open_pans;
    float cooking, burning;
  };
  // Level 7 lies beyond the upgrade list and must act like level 2: three pans, 3 s to cook and 9
  // s to burn.
  for (const Case c : {Case{0, 1, 7, 7}, Case{1, 2, 5, 8}, Case{2, 3, 3, 9}, Case{7, 3, 3, 9}}) {
    SCOPED_TRACE(c.level);
    load({{"t3_egg_pans_spaces_upgrade", c.level}});
    int open = 0;
    // The search also returns locked pans, which must be inactive; only the others are counted and
    // timed.
    for (auto* pan : driver.find_objects<T3MEggStove>()) {
      if (pan->is_locked) {
        EXPECT_FALSE(pan->gameObject().activeSelf());
        continue;
      }
      ++open;
      EXPECT_FLOAT_EQ(pan->cooking_time, c.cooking);
      EXPECT_FLOAT_EQ(pan->burning_time, c.burning);
    }
    EXPECT_EQ(open, c.open_pans);
  }
}

TEST_F(BreakfastTest, EggOnAPanAtLevelTwoFriesInThreeSecondsAndBurnsNineLater) {
  load({{"t3_egg_pans_spaces_upgrade", 2}});
  // Each tap puts one egg in the next free pan, so three taps fill all three pans of level 2.
  for (int i = 0; i < 3; ++i) driver.tap(&object("egg_source"));
  for (const char* pan : {"egg_pan_0", "egg_pan_1", "egg_pan_2"}) ASSERT_NE(item_on(pan), nullptr) << pan;
  auto& egg = *item_on("egg_pan_2")->GetComponent<T3Egg>();
  // The checks stand just before and after each limit: 2.9 and 3.1 s around cooking at 3, then
  // 11.9 and 12.1 s around burning at 3 + 9 = 12.
  driver.advance(2.9);
  EXPECT_FALSE(egg.isCooked);
  driver.advance(0.2);
  EXPECT_TRUE(egg.isCooked);
  EXPECT_TRUE(egg.drag_able);
  EXPECT_EQ(picture_of(egg.gameObject()), "egg_cooked_0");
  driver.advance(8.8);
  EXPECT_FALSE(egg.isBurned);
  driver.advance(0.2);
  EXPECT_TRUE(egg.isBurned);
  EXPECT_EQ(picture_of(egg.gameObject()), "egg_burnt_0");
  driver.tap(&object("egg_source"));  // every open pan is busy: the copy goes
  driver.step(1);
  // Three eggs in the pans and the source make four, so the surplus copy is gone.
  EXPECT_EQ(count<T3Egg>(), 4u);
}

TEST_F(BreakfastTest, EggPlateWithEveryPartPaysTheirSum) {
  load({{"T3Level_Locking", 30}});
  auto& plate = the<T3EggPlate>("egg_plate_0");
  drop(cooked("egg_source", "egg_pan_0"), plate.gameObject());
  drop(object("toast"), plate.gameObject());
  EXPECT_EQ(plate.price, 8 + 5);  // an egg and toast at level 0
  EXPECT_EQ(plate.ID, "T3_A2");
  drop(object("steak"), plate.gameObject());
  drop(object("fries"), plate.gameObject());
  EXPECT_EQ(plate.items_list, (Items{"egg_plate", "egg", "bread", "steak", "fries"}));
  EXPECT_EQ(plate.price, 8 + 5 + 4 + 4);
  EXPECT_EQ(plate.xp, 4);
  EXPECT_EQ(plate.ID, "T3_A8");
  EXPECT_FALSE(the<Stove>("egg_pan_0").is_busy);
  // One less than items_list, whose first entry is the plate itself; only the four foods hang
  // under pos_obj.
  EXPECT_EQ(plate.pos_obj->transform().childCount(), 4);
  EXPECT_EQ(count<T3Bread>(), 1u);  // the source; the placed copy is an inert picture
}

TEST_F(BreakfastTest, EggPlateWithoutItsEggCannotBePickedUp) {
  load({{"T3Level_Locking", 30}});
  auto& plate = the<T3EggPlate>("egg_plate_0");
  // Sides are accepted before the egg, unlike pancake toppings, but they do not make the plate
  // movable.
  for (const char* side : {"toast", "steak", "fries"}) drop(object(side), plate.gameObject());
  ASSERT_EQ(plate.items_list, (Items{"egg_plate", "bread", "steak", "fries"}));
  const engine::Vec3 at = plate.transform().position();
  // The position is read while the pointer is still down, so a plate that followed it and jumped
  // back on release would be caught.
  hold_over(plate.gameObject(), object("bin"));
  EXPECT_EQ(plate.transform().position(), at);
  release();
  EXPECT_EQ(plate.items_list.size(), 4u);
  EXPECT_FALSE(plate.drag_able);
}

TEST_F(BreakfastTest, EggPlateMovesHalfASecondAfterItsEggLands) {
  load();
  auto& plate = the<T3EggPlate>("egg_plate_0");
  // A plain drag, as the 0.6 s wait in drop() would skip the freeze. The checks at 0.45 and 0.55 s
  // enclose the half second.
  driver.drag(&cooked("egg_source", "egg_pan_0"), &plate.gameObject());
  EXPECT_TRUE(plate.egg_placed);
  driver.advance(0.45);
  EXPECT_FALSE(plate.drag_able);
  driver.advance(0.1);
  EXPECT_TRUE(plate.drag_able);
}

TEST_F(BreakfastTest, SideOnAFinishedPlateFreezesItForTheJump) {
  load({{"T3Level_Locking", 10}});
  auto& plate = the<T3EggPlate>("egg_plate_0");
  drop(cooked("egg_source", "egg_pan_0"), plate.gameObject());
  ASSERT_TRUE(plate.drag_able);
  driver.drag(&object("steak"), &plate.gameObject());
  EXPECT_FALSE(plate.drag_able);
  // The touch area goes off together with drag_able, and both must come back once the jump is
  // over.
  EXPECT_FALSE(plate.GetComponent<engine::BoxArea>()->enabled);
  driver.advance(0.55);
  EXPECT_TRUE(plate.drag_able);
  EXPECT_TRUE(plate.GetComponent<engine::BoxArea>()->enabled);
}

// A fried egg goes onto a plate by a drag only: a tap leaves it in its pan, frying on.
TEST_F(BreakfastTest, AFriedEggIsDraggedOntoItsPlateATapLeavesItInThePan) {
  load();
  auto& plate = the<T3EggPlate>("egg_plate_0");
  engine::GameObject& egg = cooked("egg_source", "egg_pan_0");
  driver.tap(&egg);
  // Time enough for a jump to the plate, had the tap started one, yet far from the 7 s an egg
  // takes to burn at level 0.
  driver.advance(0.6);
  EXPECT_EQ(item_on("egg_pan_0"), &egg);
  EXPECT_FALSE(plate.egg_placed);
  EXPECT_TRUE(the<Stove>("egg_pan_0").countdown().alive());
  drop(egg, plate.gameObject());
  EXPECT_TRUE(plate.egg_placed);
  EXPECT_EQ(item_on("egg_pan_0"), nullptr);
}

TEST_F(BreakfastTest, CookedEggDroppedAwayFromPlatesStaysOnItsPan) {
  load();
  engine::GameObject& egg = cooked("egg_source", "egg_pan_0");
  const engine::Vec3 at = egg.transform().position();
  driver.drag(&egg, &object("blender"));
  EXPECT_EQ(egg.transform().position(), at);
  EXPECT_EQ(item_on("egg_pan_0"), &egg);
  // The failed drop must not stop the countdown, or the egg could lie in its pan without burning.
  EXPECT_TRUE(the<Stove>("egg_pan_0").countdown().alive());
}

TEST_F(BreakfastTest, ThirdSliceEmptiesTheToastSourceUntilTheToasterHasRun) {
  // Plate spaces level 2 opens the three plates that take one slice each.
  load({{"T3Level_Locking", 9}, {"t3_egg_plate_spaces_upgrade", 2}});
  auto& toaster = the<T3BreadMaker>("toaster");
  auto& stack = object("toast_stack");
  const std::array<const char*, 3> plates = {"egg_plate_0", "egg_plate_1", "egg_plate_2"};
  drop(object("toast"), object(plates[0]));
  // The last number in the picture name is the count of slices left: 2 and 1 here, 3 after a
  // refill. At zero the stack is hidden instead.
  EXPECT_EQ(picture_of(stack), "toast_stack_0_2");
  drop(object("toast"), object(plates[1]));
  EXPECT_EQ(picture_of(stack), "toast_stack_0_1");
  drop(object("toast"), object(plates[2]));
  EXPECT_EQ(toaster.bread_counter, 0);
  EXPECT_FALSE(shown(stack));
  EXPECT_FALSE(object("toast").GetComponent<engine::BoxArea>()->enabled);
  EXPECT_TRUE(driver.press(&toaster.gameObject()));
  driver.advance(toaster.ready_time - 0.1);
  // Still off 0.1 s before the toaster is done; the next advance ends 0.1 s after it.
  EXPECT_FALSE(object("toast").GetComponent<engine::BoxArea>()->enabled);
  driver.advance(0.2);
  EXPECT_TRUE(object("toast").GetComponent<engine::BoxArea>()->enabled);
  EXPECT_TRUE(shown(stack));
  EXPECT_EQ(picture_of(stack), "toast_stack_0_3");
}

TEST_F(BreakfastTest, SidesOpenWithTheLevelCounter) {
  struct Case {
    int counter;
    bool toast, steak, fries;
  };
  // The counters stand on both sides of each opening: 8 and 9 for toast, 9 and 10 for steak, 25
  // and 26 for fries.
  for (const Case c : {Case{8, false, false, false}, Case{9, true, false, false}, Case{10, true, true, false},
                       Case{25, true, true, false}, Case{26, true, true, true}}) {
    SCOPED_TRACE(c.counter);
    load({{"T3Level_Locking", c.counter}});
    EXPECT_EQ(object("toast").activeSelf(), c.toast);
    EXPECT_EQ(object("toaster").activeSelf(), c.toast);
    EXPECT_EQ(object("toast_dish").activeSelf(), c.toast);
    EXPECT_EQ(object("steak").activeSelf(), c.steak);
    EXPECT_EQ(object("steak_container").activeSelf(), c.steak);
    EXPECT_EQ(object("fries_dish").activeSelf(), c.fries);
  }
}

TEST_F(BreakfastTest, SidePicturesAndPricesFollowTheirLevels) {
  load({{"T3Level_Locking", 30}, {"t3_steak_upgrade", 2}, {"t3_bread_upgrade", 1}, {"t3_egg_upgrade", 5}});
  auto& plate = the<T3EggPlate>("egg_plate_0");
  drop(cooked("egg_source", "egg_pan_0"), plate.gameObject());
  drop(object("steak"), plate.gameObject());
  drop(object("toast"), plate.gameObject());
  // Egg level 5 is priced as level 2, giving 12; steak at level 2 adds 8 and bread at level 1 adds
  // 7, 27 in all.
  EXPECT_EQ(plate.price, 12 + 8 + 7);  // a stored level beyond the lists counts as the last
  EXPECT_EQ(picture_of(object("steak_container")), "steak_box_2");
  std::vector<std::string> placed;
  for (auto* child : plate.pos_obj->transform().children()) placed.push_back(picture_of(*child));
  // The children keep the order of the drops: egg, steak, bread.
  EXPECT_EQ(placed, (Items{"egg_2", "egg_steak_2", "egg_bread_1"}));
  EXPECT_FLOAT_EQ(the<T3BreadMaker>("toaster").ready_time, 5);
}

}  // namespace
}  // namespace game::testing
