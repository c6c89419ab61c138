// Donuts, soup, drinks and ice cream: when they arrive, how many are made, and how each
// comes back after it was served or thrown away.
#include "kitchen_world2/t2_donut.h"
#include "kitchen_world2/t2_drink.h"
#include "kitchen_world2/t2_drink_maker.h"
#include "kitchen_world2/t2_ice_cream.h"
#include "kitchen_world2/t2_plate_donut.h"
#include "kitchen_world2/t2_soop.h"
#include "kitchen_world2/t2_soop_maker.h"
#include "kitchen_world2/t2_stove_donut.h"
#include "platform/button.h"
#include "platform/image.h"
#include "world2_fixture.h"

namespace game::testing {
namespace {

// Both checks are needed: activeInHierarchy is false when the object or a parent is switched off,
// while the image flag catches a picture hidden on an object that stays active. The object must
// carry an Image, since the pointer is used unchecked.
bool shown(engine::GameObject& object) {
  return object.activeInHierarchy() && object.GetComponent<engine::Image>()->enabled;
}

// Fryer level 2 would open all three fryers and plates, so only the level lock can keep them shut
// here. The tap on the source must leave every fryer idle.
TEST_F(World2KitchenTest, NoDonutBeforeLevelSeventeenIsOpen) {
  load({{"T2Level_Locking", 16}, {"t2_donut_fryer_update", 2}});
  driver.tap(&object("donut_source"));
  for (const char* fryer : {"donut_fryer_0", "donut_fryer_1", "donut_fryer_2"}) EXPECT_FALSE(the<T2StoveDonut>(fryer).is_busy);
  for (const char* plate : {"donut_plate_0", "donut_plate_1", "donut_plate_2"}) {
    EXPECT_TRUE(the<T2PlateDonut>(plate).is_locked);
    EXPECT_FALSE(shown(object(plate)));
  }
}

// Stored level n opens indexes 0 to n. At level 1, fryers and plates 0 and 1 are open and index 2
// stays locked.
TEST_F(World2KitchenTest, TheFryerLevelOpensAsManyFryersAsPlates) {
  for (const int level : {0, 1, 2}) {
    SCOPED_TRACE(level);
    load({{"t2_donut_fryer_update", level}});
    for (int i = 0; i < 3; ++i) {
      const std::string n = std::to_string(i);
      EXPECT_EQ(the<T2StoveDonut>("donut_fryer_" + n).is_locked, i > level);
      EXPECT_EQ(the<T2PlateDonut>("donut_plate_" + n).is_locked, i > level);
    }
  }
}

// Two taps fill fryers 0 and 1 in turn, so one wait of cooking_time finishes both donuts.
TEST_F(World2KitchenTest, ACookedDonutGoesOnAFreePlateOnly) {
  load({{"t2_donut_fryer_update", 1}, {"t2_donut_update", 1}});
  driver.tap(&object("donut_source"));
  driver.tap(&object("donut_source"));
  T2StoveDonut& fryer = the<T2StoveDonut>("donut_fryer_0");
  driver.advance(fryer.cooking_time + 0.1);
  auto* first = fryer.ItemOnStove->GetComponent<T2Donut>();
  auto* second = the<T2StoveDonut>("donut_fryer_1").ItemOnStove->GetComponent<T2Donut>();
  ASSERT_TRUE(first->isCooked && second->isCooked);
  T2PlateDonut& plate = the<T2PlateDonut>("donut_plate_0");
  driver.drag(&first->gameObject(), &plate.gameObject());
  EXPECT_TRUE(plate.donut_placed);
  EXPECT_EQ(plate.ID, "T2_D1");
  EXPECT_EQ(plate.price, 10);
  EXPECT_FALSE(fryer.is_busy);
  // The donut is refused, not passed on to the open, empty donut_plate_1: it goes back to its own
  // fryer and the price stays 10 instead of growing to 20.
  driver.drag(&second->gameObject(), &plate.gameObject());  // the plate holds one already
  EXPECT_EQ(second->StoveType.get(), &the<T2StoveDonut>("donut_fryer_1"));
  EXPECT_EQ(plate.price, 10);
  // The plate itself is dragged, not the donut. It outlives the bin and is only emptied, so its
  // flag, price and item list must all be cleared for the next donut.
  driver.drag(&plate.gameObject(), &object("bin"));
  driver.step(1);
  EXPECT_EQ(bin_text(), "-$10");
  EXPECT_FALSE(plate.donut_placed);
  EXPECT_EQ(plate.price, 0);
  EXPECT_TRUE(plate.items_list.empty());
}

// A bowl thrown away (or served) while a batch runs is filled again when the batch ends;
// at soup-space level 1 the third bowl never shows.
TEST_F(World2KitchenTest, ASoupBatchFillsOneBowlMoreThanTheSpaceLevel) {
  // Space level 1 means two bowls, indexes 0 and 1.
  load({{"t2_soop_space_update", 1}});
  T2SoopMaker& maker = the<T2SoopMaker>("soup_maker");
  ASSERT_TRUE(driver.press(&object("soup_maker")));
  // The button is dead while a batch runs, so a second press cannot start another on top of it.
  EXPECT_FALSE(maker.GetComponent<engine::Button>()->interactable);
  driver.advance(maker.ready_time + 0.1);
  EXPECT_TRUE(shown(object("soup_bowl_0")));
  EXPECT_TRUE(shown(object("soup_bowl_1")));
  EXPECT_FALSE(shown(object("soup_bowl_2")));
  EXPECT_TRUE(the<T2Soop>("soup_bowl_1").drag_able);
  // The second batch is started before bowl 0 is thrown away, so the bowl becomes empty in the
  // middle of a batch. It must stay hidden until that batch ends.
  ASSERT_TRUE(driver.press(&object("soup_maker")));
  driver.drag(&object("soup_bowl_0"), &object("bin"));
  EXPECT_EQ(bin_text(), "-$8");
  EXPECT_FALSE(shown(object("soup_bowl_0")));
  EXPECT_TRUE(shown(object("soup_bowl_1")));  // still full from the first batch
  driver.advance(maker.ready_time + 0.1);
  EXPECT_TRUE(shown(object("soup_bowl_0")));
  EXPECT_TRUE(the<T2Soop>("soup_bowl_0").drag_able);
  EXPECT_FALSE(shown(object("soup_bowl_2")));
}

// Level 7 would ask for eight bowls where the scene has three. The count has to stop at the last
// bowl.
TEST_F(World2KitchenTest, AStoredSoupSpaceBeyondTheBowlsFillsThemAll) {
  load({{"t2_soop_space_update", 7}});
  ASSERT_TRUE(driver.press(&object("soup_maker")));
  driver.advance(the<T2SoopMaker>("soup_maker").ready_time + 0.1);
  for (const char* bowl : {"soup_bowl_0", "soup_bowl_1", "soup_bowl_2"}) EXPECT_TRUE(shown(object(bowl))) << bowl;
}

// The first wait covers the fill after loading, the later ones the refill. At level 0 the refill
// is checked at 6.7 s, still empty, and at 7.1 s, full, which brackets the 7 s ready time; at
// level 2 the checks fall at 2.7 s and 3.1 s.
TEST_F(World2KitchenTest, AGlassThrownAwayIsBackAfterItsReadyTime) {
  for (const auto& [level, seconds] : {std::pair{0, 7.0}, std::pair{2, 3.0}}) {
    SCOPED_TRACE(level);
    load({{"t2_drink_update", level}});
    T2Drink& glass = the<T2Drink>("drink_barrel_0_glass");
    driver.advance(seconds + 0.1);
    ASSERT_TRUE(glass.drag_able);
    driver.drag(&glass.gameObject(), &object("bin"));
    EXPECT_FALSE(glass.drag_able);
    driver.advance(seconds - 0.3);
    EXPECT_FALSE(glass.drag_able);
    driver.advance(0.4);
    EXPECT_TRUE(glass.drag_able);
    EXPECT_FLOAT_EQ(glass.fill_layer->GetComponent<engine::Image>()->fillAmount, 1.0f);
  }
}

// Barrel level 1 opens barrels 0 and 1. The 10 s wait is longer than the slowest ready time of 7
// s, so a glass that was filling would be movable by then.
TEST_F(World2KitchenTest, LockedBarrelsAreHiddenAndNeverFill) {
  load({{"t2_barrels_update", 1}});
  EXPECT_TRUE(object("drink_barrel_1").activeInHierarchy());
  EXPECT_FALSE(object("drink_barrel_2").activeInHierarchy());
  EXPECT_TRUE(the<T2DrinkMaker>("drink_barrel_2").is_locked);
  driver.advance(10);
  EXPECT_FALSE(the<T2Drink>("drink_barrel_2_glass").drag_able);
}

// The glass is filled first, so that the final check shows the effect of Reset and not just a
// glass that was never full.
TEST_F(World2KitchenTest, AGlassWithoutABarrelStaysEmptyOnReset) {
  load();
  T2Drink& glass = the<T2Drink>("drink_barrel_0_glass");
  driver.advance(7.1);
  ASSERT_TRUE(glass.drag_able);
  // This lower-case reset only drops the glass's reference to its barrel; the Reset after it
  // empties the glass. Without a maker no refill may start, even after 10 s.
  glass.maker.reset();
  glass.Reset();
  driver.advance(10);
  EXPECT_FALSE(glass.drag_able);
}

TEST_F(World2KitchenTest, TheIceCreamNeverRunsOutAndCostsItsPriceEachTimeItIsThrownAway) {
  load({{"t2_sweet_update", 1}});
  T2IceCream& sweet = the<T2IceCream>("ice_cream");
  for (int time = 0; time < 3; ++time) {
    driver.drag(&sweet.gameObject(), &object("bin"));
    EXPECT_EQ(bin_text(), "-$6");
    // Clearing the text makes each round prove its own charge; otherwise "-$6" left from the round
    // before would pass.
    the<Bin>("bin").bin_txt->text.clear();
    EXPECT_TRUE(sweet.drag_able);
    EXPECT_TRUE(sweet.gameObject().activeInHierarchy());
  }
  // At level 29 the sweet is not in the kitchen yet, and its box must be hidden along with it.
  load({{"T2Level_Locking", 29}});
  EXPECT_FALSE(object("ice_cream").activeInHierarchy());
  EXPECT_FALSE(object("sweet_box").activeInHierarchy());
}

}  // namespace
}  // namespace game::testing
