// Play without dragging in a level: the saved setting is in force from the level's start, a
// clicked dish shows held until a click on its customer serves it, and a second click on the
// dish puts it back untouched.
#include "level/level_fixture.h"
#include "platform/runtime.h"
#include "presentation/carry_marker.h"

namespace game::testing {
namespace {

class PlayWithoutDraggingTest : public LevelSceneTest {
 protected:
  engine::SpriteRenderer& ring() { return *driver.find("carry_marker")->GetComponent<engine::SpriteRenderer>(); }
};

TEST_F(PlayWithoutDraggingTest, AClickedDishShowsHeldUntilAClickOnItsCustomerServesIt) {
  open_level({.orders = {{"T1_A1"}}, .customer_time = 300}, {{"play_without_dragging", 1}});
  ASSERT_TRUE(driver.runtime().access.click_to_carry);
  ASSERT_TRUE(wait_until_seated(figure(0)));
  StandInDish& d = dish("T1_A1", 8, 6);
  EXPECT_FALSE(ring().enabled);
  driver.tap(&d.gameObject());
  driver.step(1);
  ASSERT_TRUE(ring().enabled);
  EXPECT_EQ(ring().gameObject().transform().position().xy(), d.transform().position().xy());
  EXPECT_EQ(ring().sprite, CarryMarker::kPicture);
  driver.tap(&figure(0).gameObject());
  driver.step(engine::PointerDispatcher::kSettleFrames);
  EXPECT_EQ(d.resets, 1);  // served
  EXPECT_EQ(figure(0).order_ids, std::vector<std::string>{Customer::kServed});
  EXPECT_FALSE(ring().enabled);
}

TEST_F(PlayWithoutDraggingTest, ASecondClickOnTheDishPutsItBackAndHandsItToNoOne) {
  open_level({.orders = {{"T1_A1"}}, .customer_time = 300}, {{"play_without_dragging", 1}});
  ASSERT_TRUE(wait_until_seated(figure(0)));
  StandInDish& d = dish("T1_A1", 8, 6);
  const engine::Vec3 at = d.transform().position();
  driver.tap(&d.gameObject());
  driver.tap(&d.gameObject());
  driver.step(1);
  EXPECT_EQ(d.resets, 0);
  EXPECT_EQ(d.transform().position(), at);
  EXPECT_FALSE(ring().enabled);
  EXPECT_EQ(figure(0).order_ids, std::vector<std::string>{"T1_A1"});
}

TEST_F(PlayWithoutDraggingTest, WithTheSettingOffAClickIsATapAsBefore) {
  open_level({.orders = {{"T1_A1"}}, .customer_time = 300});
  EXPECT_FALSE(driver.runtime().access.click_to_carry);
  StandInDish& d = dish("T1_A1", 8, 6);
  driver.tap(&d.gameObject());
  driver.step(1);
  EXPECT_EQ(driver.scene().pointer().carried(), nullptr);
  EXPECT_FALSE(ring().enabled);
}

}  // namespace
}  // namespace game::testing
