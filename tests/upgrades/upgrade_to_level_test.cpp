// A purchase made on the upgrade screen with the mouse path reaches the next level.
#include <gtest/gtest.h>

#include <string>

#include "kitchen/burner.h"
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

// The steamer card says how many keep-warm burners its step gives, and the next level has
// exactly that many open.
TEST_F(UpgradeScreenTest, TheSteamerCardSaysHowManyBurnersTheNextLevelOpens) {
  for (const int bought : {0, 1}) {
    SCOPED_TRACE(bought);
    Preferences::Level_Locking = 10;
    Preferences::steamer_update = bought;
    Preferences::total_coins = 1000;
    driver.load_scene("UpgradeScene");
    const std::string advantage = text_of("SteamerUpgrade_advantage");
    const std::string quantity = text_of("SteamerUpgrade_quantity");
    ASSERT_TRUE(buy("SteamerUpgrade"));

    ASSERT_TRUE(start_level(driver.runtime(), 1, 5));
    driver.step(2);
    int open = 0;
    for (Burner* burner : driver.find_objects<Burner>()) open += burner->is_locked ? 0 : 1;
    const std::string burners = std::to_string(open) + (open == 1 ? " Keep-warm Burner" : " Keep-warm Burners");
    EXPECT_EQ(advantage, burners);
    EXPECT_EQ(quantity, "Steamer x " + std::to_string(open));
  }
}

}  // namespace
}  // namespace game::testing
