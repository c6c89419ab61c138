// Sounds that tell the player something are seen too, in the frame they are heard: a customer
// arriving at the counter shows its order bubble, food about to burn puts the warning mark on
// its stove's timer, and the clock's last seconds turn its picture to the hurrying clock.
#include <functional>

#include "kitchen/cooking_item.h"
#include "kitchen/stove.h"
#include "level/level_fixture.h"
#include "presentation/sounds_manager.h"

namespace game::testing {
namespace {

class SoundCueTest : public LevelSceneTest {
 protected:
  SoundsManager& sounds() { return *driver.find_object<SoundsManager>(); }
  // Steps until `source` is played once more (at most `limit` seconds); false if it never is.
  bool step_until_played(engine::AudioSource& source, double limit = 60) {
    const int before = source.play_count();
    for (double t = 0; t < limit; t += sim::Driver::kFrame) {
      driver.step(1);
      if (source.play_count() > before) return true;
    }
    return false;
  }
  std::string picture_of(engine::GameObject& o) { return o.GetComponent<engine::SpriteRenderer>()->sprite; }
};

TEST_F(SoundCueTest, ACustomerReachingTheCounterIsHeardAsItsOrderBubbleAppears) {
  open_level({.orders = {{"T1_A1"}}, .customer_time = 300});
  ASSERT_TRUE(step_until_played(*sounds().drop));
  ASSERT_TRUE(figure(0).order_box);
  EXPECT_TRUE(figure(0).order_box->activeInHierarchy());
  EXPECT_TRUE(figure(0).waiting());
}

TEST_F(SoundCueTest, FoodAboutToBurnSoundsItsWarningAsItsStoveShowsTheWarningMark) {
  open_level({.orders = {{"T1_A1"}}, .customer_time = 300});
  driver.advance(2.5);
  Stove& stove = *driver.find("kebab_stove_0")->GetComponent<Stove>();
  driver.tap(driver.find("kebab_source"));
  ASSERT_TRUE(step_until_played(*sounds().item_ready)) << "cooked";
  EXPECT_FALSE(stove.burn_warned());
  EXPECT_NE(picture_of(*stove.timer_pieces[2]), stove.burn_warning_sp);
  const double cooked_at = driver.now();
  ASSERT_TRUE(step_until_played(*sounds().burn_warning));
  EXPECT_NEAR(driver.now() - cooked_at, stove.burning_time * Stove::kBurnWarningAt, 0.05);
  EXPECT_EQ(picture_of(*stove.timer_pieces[2]), stove.burn_warning_sp);
  EXPECT_FALSE(stove.ItemOnStove->GetComponent<CookingItem>()->isBurned);
  // The next food on the stove warns again, once.
  driver.advance(stove.burning_time);
  ASSERT_TRUE(stove.ItemOnStove->GetComponent<CookingItem>()->isBurned);
  driver.drag(stove.ItemOnStove.get(), driver.find("bin"));
  driver.tap(driver.find("kebab_source"));
  ASSERT_TRUE(step_until_played(*sounds().item_ready));
  EXPECT_NE(picture_of(*stove.timer_pieces[2]), stove.burn_warning_sp);
  const int warnings = sounds().burn_warning->play_count();
  driver.advance(stove.burning_time - 0.1);
  EXPECT_EQ(sounds().burn_warning->play_count(), warnings + 1);
}

TEST_F(SoundCueTest, TheClocksLastSecondsTickAloudAsItsPictureHurries) {
  open_level({.orders = {{"T1_A1"}}, .customer_time = 900, .level_time = 25});
  engine::Image& icon = *driver.find("clock_icon")->GetComponent<engine::Image>();
  EXPECT_EQ(icon.sprite, "clock");
  ASSERT_TRUE(step_until_played(*sounds().clock_tiking));
  EXPECT_EQ(icon.sprite, other_ui().clock_hurry_sp);
}

}  // namespace
}  // namespace game::testing
