/*
 * Covers the start scene with its privacy notice, the music object that survives scene changes,
 * and the pop-ups behind the back key. Tests that begin at the start scene enter it by build
 * position through load_start_scene, the others load their scene by name. Pop-ups grow from
 * nothing, so the tests let half a second pass before they look at or press one.
 */
#include <gtest/gtest.h>

#include "platform/runtime.h"
#include "platform/settings.h"
#include "presentation/sounds_manager.h"
#include "progression/journey_fixture.h"
#include "progression/pop_up_script.h"
#include "state/preferences.h"

namespace game::testing {
namespace {

// Runs the first frame as well, and in that frame an already accepted privacy notice moves on to
// the main menu. The current scene may therefore no longer be StartScene on return.
void load_start_scene(sim::Driver& driver) {
  driver.runtime().load_now(0);
  driver.step(1);
}

TEST_F(JourneyTest, TheFirstStartShowsThePrivacyNoticeAndAcceptingOpensTheMenuForGood) {
  load_start_scene(driver);
  driver.advance(0.5);
  EXPECT_EQ(scene_name(), "StartScene");
  EXPECT_TRUE(shown("privacy_policy"));
  ASSERT_TRUE(press("privacy_link_button"));
  EXPECT_EQ(opened_pages().back(), engine::WebSettings{}.privacy_policy);
  ASSERT_TRUE(press("accept_button"));
  EXPECT_EQ(Preferences::privacy_policy_scene, 1);
  EXPECT_EQ(scene_name(), "MainMenu");
}

TEST_F(JourneyTest, OnceAcceptedTheStartSceneIsLeftInItsFirstFrame) {
  Preferences::privacy_policy_scene = 1;
  load_start_scene(driver);
  EXPECT_EQ(scene_name(), "MainMenu");
}

TEST_F(JourneyTest, TheMusicObjectIsMadeOnceAndLivesForTheWholeRun) {
  load_start_scene(driver);
  // A Ref can be tested after the scenes have changed, which is how the end of the test sees that
  // this very object is still alive.
  const engine::Ref<BgSoundScript> music(driver.find_object<BgSoundScript>());
  ASSERT_TRUE(music);
  // This plain pointer is used again after five scene changes and is valid there only because the
  // music object lives on.
  auto* source = music->GetComponent<engine::AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_TRUE(source->isPlaying());
  driver.advance(0.5);  // the notice pops in
  ASSERT_TRUE(press("accept_button"));
  // StartScene is entered a second time here. It is where the object was first found, and it must
  // not make another.
  for (const char* scene : {"WorldSelection", "LevelMap", "UpgradeScene", "StartScene"}) {
    driver.load_scene(scene);
    EXPECT_EQ(driver.find_objects<BgSoundScript>().size(), 1u) << scene;
  }
  EXPECT_TRUE(music);
  // Still one: the music was not started again by any of the scene changes.
  EXPECT_EQ(source->play_count(), 1);
}

struct BackKeyCase {
  const char* scene;
  const char* popup;  // nullptr: the back key does nothing here
};

// Lets GoogleTest print the case readably. It must stay in the namespace of BackKeyCase to be
// found, and it replaces a null popup because streaming a null character pointer is undefined.
void PrintTo(const BackKeyCase& c, std::ostream* out) { *out << c.scene << " -> " << (c.popup ? c.popup : "nothing"); }

class BackKeyTest : public JourneyTest, public ::testing::WithParamInterface<BackKeyCase> {};

TEST_P(BackKeyTest, ShowsThePopUpOfTheBuildPosition) {
  const BackKeyCase& c = GetParam();
  // No acceptance is saved in this test, so StartScene stays open and can receive the key.
  if (std::string(c.scene) == "StartScene") load_start_scene(driver);
  else driver.load_scene(c.scene);
  driver.advance(0.5);
  back_key();
  driver.advance(0.5);
  EXPECT_EQ(scene_name(), c.scene);
  // Both pop-ups are checked in each case: the expected one must show and the other must not. With
  // a null popup the && stops before a string is built from it, and both must stay hidden.
  EXPECT_EQ(shown("exit_game"), c.popup && std::string(c.popup) == "exit_game");
  EXPECT_EQ(shown("rate_game"), c.popup && std::string(c.popup) == "rate_game");
}

// The scene names become the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Scenes, BackKeyTest,
                         ::testing::Values(BackKeyCase{"StartScene", nullptr}, BackKeyCase{"MainMenu", nullptr},
                                           BackKeyCase{"WorldSelection", "exit_game"},
                                           BackKeyCase{"LevelMap", "rate_game"}, BackKeyCase{"GamePlay", "rate_game"},
                                           BackKeyCase{"UpgradeScene", "rate_game"},
                                           BackKeyCase{"LoadingScene", "rate_game"},
                                           BackKeyCase{"DessertTable", "rate_game"}),
                         [](const auto& param_info) { return std::string(param_info.param.scene); });

TEST_F(JourneyTest, TheExitPopUpQuitsOrVanishesAndItsGameLinksOpenByNumber) {
  driver.load_scene("WorldSelection");
  back_key();
  driver.advance(0.5);
  ASSERT_TRUE(press("exit_no_button"));
  EXPECT_FALSE(shown("exit_game"));
  // The pop-up is dismissed by scaling its parent to 0, which shown() counts as hidden through the
  // lossy scale.
  EXPECT_EQ(driver.find("PopUps")->transform().localScale().x, 0);

  back_key();
  driver.advance(0.5);
  ASSERT_TRUE(press("in_house_game_2"));
  // Game links count from 1 and the list from 0, so button 2 opens entry 1.
  EXPECT_EQ(opened_pages().back(), engine::WebSettings{}.promoted_games[1]);
  auto* popups = driver.find_object<PopUpScript>();
  const auto pages = opened_pages().size();
  // 0 and 3 lie just outside the two numbered games.
  popups->In_House_Advertisement(0);
  popups->In_House_Advertisement(3);
  EXPECT_EQ(opened_pages().size(), pages);  // no such games: nothing opens
  EXPECT_FALSE(driver.runtime().quit_requested);
  ASSERT_TRUE(press("exit_yes_button"));
  EXPECT_TRUE(driver.runtime().quit_requested);
  EXPECT_EQ(driver.runtime().exit_code, 0);
}

TEST_F(JourneyTest, TheRatePopUpOpensTheStorePagesOrGoesBackToTheRestaurants) {
  driver.load_scene("LevelMap");
  back_key();
  driver.advance(0.5);
  ASSERT_TRUE(press("rate_button"));
  ASSERT_TRUE(press("more_games_button"));
  const engine::WebSettings web;
  EXPECT_EQ(opened_pages(), (std::vector<std::string>{web.rate_us, web.more_games}));
  ASSERT_TRUE(press("later_button"));
  EXPECT_EQ(scene_name(), "WorldSelection");
}

}  // namespace
}  // namespace game::testing
