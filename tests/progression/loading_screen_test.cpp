#include <gtest/gtest.h>

#include <algorithm>

#include "progression/journey_fixture.h"
#include "progression/loading_scene.h"

namespace game::testing {
namespace {

struct LoadingCase {
  int number;
  const char* next_scene;
  int interstitials;
};

void PrintTo(const LoadingCase& c, std::ostream* out) {
  *out << "number " << c.number << " -> " << c.next_scene << ", " << c.interstitials << " advert(s)";
}

class LoadingScreenTest : public JourneyTest, public ::testing::WithParamInterface<LoadingCase> {};

// The bar fills at 0.3 a second: the advert (for the numbers that have one) is asked for
// once, as the bar passes 80 % at about 2.7 s, and the next scene opens at about 3.3 s.
TEST_P(LoadingScreenTest, FillsAtItsSpeedAsksForAtMostOneAdvertAndMovesOnOnce) {
  const LoadingCase& c = GetParam();
  LoadingScene::SceneNumber = c.number;
  driver.load_scene("LoadingScene");
  driver.advance(2.55);  // 154 frames: 77 %
  EXPECT_EQ(interstitials(), 0);
  EXPECT_EQ(text_of("percentageText"), "77");
  driver.advance(0.15);  // 81.5 %
  EXPECT_EQ(interstitials(), c.interstitials);
  driver.advance(0.45);  // 95 %
  EXPECT_EQ(scene_name(), "LoadingScene");
  EXPECT_EQ(text_of("percentageText"), "95");
  driver.advance(0.2);  // full at frame 200, the move in the next
  // A scene this build does not have leads to the main menu instead.
  const bool built = driver.runtime().registry().position_of(c.next_scene).has_value();
  EXPECT_EQ(scene_name(), built ? c.next_scene : "MainMenu");
  EXPECT_EQ(interstitials(), c.interstitials);
}

INSTANTIATE_TEST_SUITE_P(Numbers, LoadingScreenTest,
                         ::testing::Values(LoadingCase{1, "LevelMap", 1}, LoadingCase{2, "GamePlay", 0},
                                           LoadingCase{5, "MainMenu", 1}, LoadingCase{7, "T2UpgradeScene", 0},
                                           LoadingCase{9, "PizzaTable", 1}, LoadingCase{10, "Table3", 0},
                                           LoadingCase{12, "MainMenu", 0}),  // a number nobody should set
                         [](const auto& param_info) { return "Number" + std::to_string(param_info.param.number); });

TEST_F(JourneyTest, TheLoadingScreenRunsEvenWhenEnteredFromAPausedLevel) {
  LoadingScene::SceneNumber = 4;
  driver.runtime().timeScale = 0;
  driver.runtime().LoadScene("LoadingScene");
  driver.step(1);
  driver.advance(3.5);
  EXPECT_EQ(scene_name(), "LevelMap");
}

TEST_F(JourneyTest, TheLoadingScreenShowsOneOfItsTips) {
  driver.load_scene("LoadingScene");
  const auto* screen = driver.find_object<LoadingScene>();
  ASSERT_NE(screen, nullptr);
  const std::string tip = text_of("tip_text");
  EXPECT_NE(std::find(screen->tip_strings.begin(), screen->tip_strings.end(), tip), screen->tip_strings.end()) << tip;
}

}  // namespace
}  // namespace game::testing
