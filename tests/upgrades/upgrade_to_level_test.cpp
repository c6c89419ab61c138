// A purchase made on the upgrade screen with the mouse path reaches the next level.
#include <gtest/gtest.h>

#include "kitchen_world1/kebab1.h"
#include "scenes/scene_list.h"
#include "state/preferences.h"
#include "upgrades/upgrade_screen_fixture.h"

namespace game::testing {
namespace {

TEST_F(UpgradeScreenTest, KebabBoughtOnTheScreenIsPricedInTheNextLevel) {
  Preferences::total_coins = 300;
  driver.load_scene("UpgradeScene");
  ASSERT_TRUE(driver.press(driver.find("ing_button")));
  ASSERT_TRUE(buy("KababUpgrade"));
  EXPECT_EQ(Preferences::kabab_Update, 1);
  EXPECT_EQ(Preferences::total_coins, 0);

  ASSERT_TRUE(start_level(driver.runtime(), 1, 1));
  driver.step(2);
  ASSERT_EQ(driver.scene().name(), "GamePlay");
  auto* kebab = driver.find("kebab_source")->GetComponent<Kebab1>();
  ASSERT_NE(kebab, nullptr);
  EXPECT_EQ(kebab->price, 7);
}

}  // namespace
}  // namespace game::testing
