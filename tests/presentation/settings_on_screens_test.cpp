// The settings dialog on the game's own screens, and a reset as a player does it: from the
// menu, on a saved game, then the app started again.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/audio_source.h"
#include "platform/preference_store.h"
#include "platform/runtime.h"
#include "platform/sqlite_temp_dir.h"
#include "presentation/setting.h"
#include "presentation/sounds_manager.h"
#include "sim/driver.h"
#include "state/preferences.h"

namespace {

// A missing object counts as not shown. The scale is taken with the parents included and the
// object must be active up the tree, so a dialog inside a hidden parent does not pass.
bool shown(game::sim::Driver& driver, const char* name) {
  engine::GameObject* o = driver.find(name);
  return o && o->activeInHierarchy() && o->transform().lossyScale().x > 0.99f;
}

// The parameter is the name of the screen to load.
class SettingsOnEveryScreen : public ::testing::TestWithParam<const char*> {};

TEST_P(SettingsOnEveryScreen, TheGearOpensTheDialogAndItPlaysTheRunsMusic) {
  game::sim::Driver driver;
  driver.load_scene("StartScene");  // makes the music of the run, as the app does
  driver.load_scene(GetParam());
  const auto* setting = driver.find_object<game::Setting>();
  ASSERT_NE(setting, nullptr);
  const auto* music = driver.find_object<game::BgSoundScript>();
  ASSERT_NE(music, nullptr);
  // Comparing addresses shows that the dialog controls the music already running, not a second
  // source made by the new screen.
  EXPECT_EQ(setting->bg_sound.get(), music->GetComponent<engine::AudioSource>());
  EXPECT_FALSE(shown(driver, "settings_dialouge"));
  ASSERT_TRUE(driver.press(driver.find("settings_button")));
  driver.advance(0.5);
  EXPECT_TRUE(shown(driver, "settings_dialouge"));
  ASSERT_TRUE(driver.press(driver.find("music_button")));
  // 1 is the stored value for off.
  EXPECT_EQ(game::Preferences::music, 1);
  EXPECT_FALSE(music->GetComponent<engine::AudioSource>()->isPlaying());
}

// The screen's name is also the test's name. gtest takes just letters, digits and underscores
// there, so a screen with another character in its name would need a different naming function.
INSTANTIATE_TEST_SUITE_P(Screens, SettingsOnEveryScreen,
                         ::testing::Values("MainMenu", "WorldSelection", "LevelMap", "T2LevelMap", "T3LevelMap",
                                           "UpgradeScene", "T2UpgradeScene", "T3UpgradeScene", "DessertTable"),
                         [](const ::testing::TestParamInfo<const char*>& screen) { return std::string(screen.param); });

TEST(ResetFromTheMenu, DeletesEverySavedValueOpensTheMenuAndTheNextStartAsksForPrivacyAgain) {
  tt_test::TempDir dir;
  const std::string save = (dir / "prefs.sqlite3").string();
  // The keys checked after the reset, taken from different parts of the save: money, consent,
  // settings and the feedback form. Each is given a value below, so its absence later means it was
  // deleted.
  const char* kept[] = {"total_coins", "total_gems", "privacy_policy_scene", "music", "chat_number",
                        "user_messages_1", "user_email_id"};
  {
    // The inner scope ends this driver before the second one opens the same file.
    game::sim::Driver driver({1, save});
    engine::PreferenceStore& prefs = driver.prefs();
    prefs.SetInt("total_coins", 4321);
    prefs.SetInt("total_gems", 77);
    prefs.SetInt("privacy_policy_scene", 1);
    prefs.SetInt("music", 1);
    prefs.SetInt("chat_number", 1);
    prefs.SetString("user_messages_1", "hello");
    prefs.SetString("user_email_id", "player@example.com");
    driver.load_scene("MainMenu");
    ASSERT_TRUE(driver.press(driver.find("settings_button")));
    ASSERT_TRUE(driver.press(driver.find("reset_button")));
    driver.advance(0.5);
    ASSERT_TRUE(driver.press(driver.find("reset_yes")));
    // The reset opens the menu again, and the change of screen needs frames to go through.
    driver.step(2);
    EXPECT_EQ(driver.scene().name(), "MainMenu");
    EXPECT_NE(driver.find_object<game::Setting>(), nullptr);
    // Asks whether the key exists instead of reading it, because a key rewritten with its default
    // would read the same as a deleted one.
    for (const char* key : kept) EXPECT_FALSE(prefs.HasKey(key)) << key;
    EXPECT_EQ(game::Preferences::total_coins, game::Preferences::total_coins.default_value());
  }
  game::sim::Driver again({1, save});  // the app started again
  // Loads by index, the way the app begins, so the path to the privacy question is the real one:
  // the stored answer is gone and it is asked again.
  again.runtime().load_now(0);
  again.advance(0.5);
  EXPECT_EQ(again.scene().name(), "StartScene");
  EXPECT_TRUE(shown(again, "privacy_policy"));
}

TEST(DessertTableFromTheMenu, TheMenusButtonOpensItAndItsMenuButtonComesBack) {
  game::sim::Driver driver;
  driver.load_scene("MainMenu");
  ASSERT_TRUE(driver.press(driver.find("dessert_button")));
  // A button asks for the next screen, and the frames carry the change out; find() before that
  // would still search the old one.
  driver.step(2);
  EXPECT_EQ(driver.scene().name(), "DessertTable");
  ASSERT_TRUE(driver.press(driver.find("back_button")));
  driver.step(2);
  EXPECT_EQ(driver.scene().name(), "MainMenu");
}

}  // namespace
