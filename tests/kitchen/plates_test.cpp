// Plates and their sides: what a plate takes, what it refuses and what it is worth.
#include "kitchen_fixture.h"
#include "kitchen_world1/kebab2.h"
#include "kitchen_world1/plate_kabab.h"
#include "kitchen_world1/salad1.h"
#include "platform/text.h"

namespace game::testing {
namespace {

using Items = std::vector<std::string>;

// Drags food and sides onto a kebab plate and checks its item list, price, xp and highlight,
// including when the plate refuses an item or is emptied into the bin. Level_Locking and the
// upgrade values given to load set which sides are open and what they are worth, so expected
// prices hold only for the values in the same test. Plain drags test where an item ends up, while
// hold_over and release split the move so that the highlight can be seen in between.
TEST_F(KitchenTest, FullKebabPlateAddsUpItsItems) {
  load({{"Level_Locking", 12}, {"kabab_update", 2}, {"salad1_update", 1}, {"sause1_update", 1}});
  auto& plate = the<PlateKabab>("kebab_plate_0");
  CookingItem& kebab = cooked_kebab();
  driver.drag(&kebab.gameObject(), &plate.gameObject());
  driver.drag(&object("salad1"), &plate.gameObject());
  driver.drag(&object("sause1"), &plate.gameObject());
  // The leading "plate" entry adds nothing: the three items alone give 16 here and 4 xp below.
  EXPECT_EQ(plate.price, 9 + 4 + 3);
  EXPECT_EQ(plate.xp, 2 + 1 + 1);
  EXPECT_EQ(plate.items_list, (Items{"plate", "kebab", "salad1", "sause1"}));
  EXPECT_TRUE(plate.drag_able);
  EXPECT_FALSE(stove("kebab_stove_0").is_busy);
  // One child for each item added; the "plate" entry has none.
  EXPECT_EQ(plate.pos_obj->transform().childCount(), 3);
}

TEST_F(KitchenTest, SecondSaladIsRefusedAndItsCopyDestroyed) {
  load({{"Level_Locking", 11}});
  auto& plate = the<PlateKabab>("kebab_plate_0");
  driver.drag(&object("salad1"), &plate.gameObject());
  driver.step(1);
  // Counted after the first salad has settled, so the total includes the placed copy and any rise
  // would come from the second one.
  const std::size_t objects = driver.scene().object_count();
  driver.drag(&object("salad1"), &plate.gameObject());
  driver.step(1);
  EXPECT_EQ(plate.items_list, (Items{"plate", "salad1"}));
  EXPECT_EQ(plate.price, 2);
  EXPECT_EQ(driver.scene().object_count(), objects);
  EXPECT_EQ(count<Salad1>(), 1u);  // the source; the placed copy is no longer one
}

TEST_F(KitchenTest, LockedSideHandsOutNothing) {
  // One level below the 11 at which the test above gets its salad.
  load({{"Level_Locking", 10}});
  auto& plate = the<PlateKabab>("kebab_plate_0");
  driver.drag(&object("salad1"), &plate.gameObject());
  EXPECT_EQ(plate.items_list, (Items{"plate"}));
}

TEST_F(KitchenTest, BbqSkewerDoesNotHighlightAKebabPlate) {
  load({{"Level_Locking", 4}});
  auto& plate = the<PlateKabab>("kebab_plate_0");
  const engine::Vec3 size = plate.transform().localScale();
  driver.tap(&object("bbq_source"));
  driver.advance(stove("bbq_stove_0").cooking_time + 0.1);
  CookingItem& skewer = *item_on("bbq_stove_0");
  ASSERT_TRUE(skewer.isCooked);
  // The skewer is kept in the air because a highlight would show only during contact, not after
  // the drop.
  hold_over(skewer.gameObject(), plate.gameObject());
  EXPECT_FALSE(plate.is_trigger);
  EXPECT_EQ(plate.transform().localScale(), size);
  release();
  EXPECT_EQ(plate.items_list, (Items{"plate"}));
  // A refused item still belongs to the stove it came from.
  EXPECT_EQ(skewer.StoveType.get(), &stove("bbq_stove_0"));
}

TEST_F(KitchenTest, KebabOverItsPlateHighlightsItUntilItLeaves) {
  load();
  auto& plate = the<PlateKabab>("kebab_plate_0");
  const engine::Vec3 size = plate.transform().localScale();
  CookingItem& kebab = cooked_kebab();
  hold_over(kebab.gameObject(), plate.gameObject());
  EXPECT_TRUE(plate.is_trigger);
  // The highlight adds 0.1 to the scale, so the size was saved before the kebab came near.
  EXPECT_FLOAT_EQ(plate.transform().localScale().x, size.x + 0.1f);
  release();
  // The kebab is now on the plate, and the highlight has to clear although the food never moved
  // away.
  driver.step(2);
  EXPECT_FALSE(plate.is_trigger);
  EXPECT_EQ(plate.transform().localScale(), size);
  EXPECT_EQ(plate.items_list, (Items{"plate", "kebab"}));
}

TEST_F(KitchenTest, PlateThrownAwayShowsItsWorthAndEmpties) {
  load({{"Level_Locking", 12}});
  auto& plate = the<PlateKabab>("kebab_plate_0");
  CookingItem& kebab = cooked_kebab();
  driver.drag(&kebab.gameObject(), &plate.gameObject());
  driver.drag(&object("salad1"), &plate.gameObject());
  driver.drag(&object("sause1"), &plate.gameObject());
  driver.drag(&plate.gameObject(), &object("bin"));
  driver.step(1);
  // The bin shows what the plate was worth before it was emptied, while the plate's own price
  // below is already 0.
  EXPECT_EQ(the<engine::Text>("bin_txt").text, "-$9");
  EXPECT_EQ(plate.items_list, (Items{"plate"}));
  EXPECT_EQ(plate.price, 0);
  EXPECT_EQ(plate.pos_obj->transform().childCount(), 0);
  EXPECT_FALSE(plate.drag_able);
}

}  // namespace
}  // namespace game::testing
