// Stoves, burners and the raw sources: the cooking cycle as a player drives it.
#include "kitchen/burner.h"
#include "kitchen/plate.h"
#include "kitchen_fixture.h"
#include "kitchen_world1/kebab1.h"
#include "platform/particle_effect.h"
#include "rewards/achievment_and_mission_handler.h"

namespace game::testing {
namespace {

// Follows the 9 s burn countdown across a hold. After 3 s the kebab is held for 18 s, which must
// not count; 5.5 s more bring the total to about 8.5 s, still unburned, and another second burns
// it. If the release restarted the countdown, only 6.5 s would have run by then and the last
// checks would fail.
TEST_F(KitchenTest, HeldCookedKebabDoesNotBurnAndResumesWhereItStopped) {
  load();
  CookingItem& kebab = cooked_kebab();
  Stove& s = stove("kebab_stove_0");
  ASSERT_TRUE(kebab.isCooked);
  driver.advance(3.0);  // 3 of the 9 burn seconds gone
  press_and_hold(kebab.gameObject());
  driver.advance(s.burning_time * 2);
  EXPECT_FALSE(kebab.isBurned);
  EXPECT_TRUE(s.countdown().paused());
  EXPECT_FALSE(s.timer_obj->activeSelf());
  release();  // dropped where nothing takes it: back on its stove
  EXPECT_EQ(kebab.StoveType.get(), &s);
  EXPECT_TRUE(s.timer_obj->activeSelf());
  driver.advance(s.burning_time - 3.0 - 0.5);
  EXPECT_FALSE(kebab.isBurned);
  driver.advance(1.0);
  EXPECT_TRUE(kebab.isBurned);
  EXPECT_TRUE(s.burn_par->isPlaying());
}

TEST_F(KitchenTest, BurntKebabThrownAwayFreesItsStove) {
  load();
  CookingItem& kebab = cooked_kebab();
  Stove& s = stove("kebab_stove_0");
  driver.advance(s.burning_time + 0.1);
  ASSERT_TRUE(kebab.isBurned);
  // Read after the kebab has burned, so the rise by one belongs to the throwing away and not to
  // the burning. Comparing with a stored value also leaves earlier counts out of it.
  const int fires = AchievmentAndMissionHandler::FOOD_ON_FIRE;
  driver.drag(&kebab.gameObject(), &object("bin"));
  driver.step(1);
  EXPECT_FALSE(s.is_busy);
  EXPECT_FALSE(s.burn_par->isPlaying());
  EXPECT_EQ(count<Kebab1>(), 1u);  // only the source is left
  EXPECT_EQ(AchievmentAndMissionHandler::FOOD_ON_FIRE, fires + 1);
  // A new kebab on the same stove shows that it is really usable again, and that the newcomer
  // starts raw instead of taking over the old state.
  driver.tap(&object("kebab_source"));
  ASSERT_NE(item_on("kebab_stove_0"), nullptr);
  EXPECT_TRUE(s.is_busy);
  EXPECT_FALSE(item_on("kebab_stove_0")->isCooked);
}

TEST_F(KitchenTest, CookedKebabOnABurnerFreesItsStoveAndNeverBurns) {
  load({{"Level_Locking", 4}, {"steamer_update", 2}});
  CookingItem& kebab = cooked_kebab();
  Burner& burner = the<Burner>("burner_1");
  driver.drag(&kebab.gameObject(), &burner.gameObject());
  EXPECT_FALSE(stove("kebab_stove_0").is_busy);
  // The kebab changes hands: its stove reference is emptied and its burner reference set, which is
  // what takes it out of the stove's burn countdown.
  EXPECT_FALSE(kebab.StoveType);
  EXPECT_EQ(kebab.BurnerType.get(), &burner);
  EXPECT_FALSE(burner.is_free);
  // Several times the 9 s burn time, so a countdown still running would have ended.
  driver.advance(60);
  EXPECT_FALSE(kebab.isBurned);
  EXPECT_TRUE(kebab.drag_able);
  driver.tap(&object("kebab_source"));  // the freed stove takes the next one at once
  EXPECT_TRUE(stove("kebab_stove_0").is_busy);
}

TEST_F(KitchenTest, NoBurnerBeforeLevelFourWhateverTheSteamerLevel) {
  // Same steamer level as in the test above and one level less, so the lock here comes from
  // Level_Locking alone.
  load({{"Level_Locking", 3}, {"steamer_update", 2}});
  Burner& burner = the<Burner>("burner_1");
  EXPECT_TRUE(burner.is_locked);
  EXPECT_TRUE(the<Burner>("burner_2").is_locked);
  CookingItem& kebab = cooked_kebab();
  driver.drag(&kebab.gameObject(), &burner.gameObject());
  // A locked burner takes nothing and stays free, and the kebab falls back to the stove it came
  // from.
  EXPECT_TRUE(burner.is_free);
  EXPECT_EQ(kebab.StoveType.get(), &stove("kebab_stove_0"));
}

TEST_F(KitchenTest, TappingASourceWhileEveryStoveIsBusyLeavesNothingBehind) {
  load();  // one usable kebab stove at the base upgrade level
  driver.tap(&object("kebab_source"));
  // The baseline already includes the first kebab, so the second tap must add nothing at all, not
  // even a copy waiting to be placed.
  const std::size_t objects = driver.scene().object_count();
  driver.tap(&object("kebab_source"));
  driver.step(1);
  EXPECT_EQ(driver.scene().object_count(), objects);
  EXPECT_EQ(count<Kebab1>(), 2u);  // the source and the one cooking
  EXPECT_TRUE(stove("kebab_stove_1").is_locked);
  EXPECT_FALSE(stove("kebab_stove_1").is_busy);
}

TEST_F(KitchenTest, StovesAreSearchedInListOrder) {
  // Value 2 opens all three kebab stoves, and each tap must fill the next one in the list.
  load({{"kabab_stove_update", 2}});
  for (const char* name : {"kebab_stove_0", "kebab_stove_1", "kebab_stove_2"}) {
    EXPECT_FALSE(stove(name).is_busy) << name;
    driver.tap(&object("kebab_source"));
    EXPECT_TRUE(stove(name).is_busy) << name;
  }
  // The first stove freed is the first to take the next item.
  const engine::Ref<CookingItem> first = item_on("kebab_stove_0");
  driver.advance(stove("kebab_stove_0").cooking_time + 0.1);
  // Only stove 0 is emptied while the others keep their kebabs, so the next one has a single place
  // to go.
  driver.drag(&first->gameObject(), &object("bin"));
  driver.tap(&object("kebab_source"));
  // The Ref reads as empty once its kebab is destroyed, which a raw pointer could not tell. It
  // also shows that the item found next is a new one.
  EXPECT_FALSE(first);
  ASSERT_NE(item_on("kebab_stove_0"), nullptr);
  EXPECT_FALSE(item_on("kebab_stove_0")->isCooked);
  EXPECT_TRUE(stove("kebab_stove_1").is_busy);
}

// A second line behind the lock: even with its touch area switched back on (as a faulty
// unfreeze once did), a locked station takes nothing and a locked source gives nothing.
TEST_F(KitchenTest, LockedStationsRefuseTouchAndContactEvenWithTheirAreasOn) {
  load({{"Level_Locking", 4}, {"steamer_update", 1}});
  for (const char* name : {"burner_2", "salad1", "kebab_plate_1"})
    object(name).GetComponent<engine::BoxArea>()->enabled = true;

  CookingItem& kebab = cooked_kebab();
  Burner& locked_burner = the<Burner>("burner_2");
  hold_over(kebab.gameObject(), locked_burner.gameObject());
  EXPECT_FALSE(locked_burner.is_trigger);
  release();
  EXPECT_TRUE(locked_burner.is_free);
  EXPECT_EQ(kebab.StoveType.get(), &stove("kebab_stove_0"));

  Plate& locked_plate = the<Plate>("kebab_plate_1");
  driver.drag(&kebab.gameObject(), &locked_plate.gameObject());
  EXPECT_EQ(locked_plate.items_list, std::vector<std::string>{"plate"});

  Plate& open_plate = the<Plate>("kebab_plate_0");
  driver.drag(&object("salad1"), &open_plate.gameObject());
  EXPECT_EQ(open_plate.items_list, std::vector<std::string>{"plate"});
}

TEST_F(KitchenTest, AStoveTakenAwayWhileCookingIsNeverCalledByItsCountdown) {
  load();
  driver.tap(&object("kebab_source"));
  const engine::Ref<CookingItem> kebab = item_on("kebab_stove_0");
  ASSERT_TRUE(kebab);
  Stove& s = stove("kebab_stove_0");
  const double cooking = s.cooking_time;
  driver.scene().Destroy(s);  // the component only: its object, timer and kebab stay
  driver.advance(cooking + 1.0);
  ASSERT_TRUE(kebab);
  EXPECT_FALSE(kebab->isCooked);
}

}  // namespace
}  // namespace game::testing
