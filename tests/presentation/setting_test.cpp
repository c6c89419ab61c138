// The settings dialog as a player uses it: its buttons pressed through the driver.
#include <gtest/gtest.h>

#include "platform/audio_listener.h"
#include "platform/audio_source.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/image.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/sqlite_temp_dir.h"
#include "presentation/setting.h"
#include "presentation/sounds_manager.h"
#include "scenes/process_wide_objects.h"
#include "scenes/settings_dialog_prefab.h"
#include "scenes/ui_prefabs.h"
#include "sim/driver.h"
#include "state/preferences.h"
#include "upgrades/upgrade_ui_manager.h"

namespace {

using engine::GameObject;
using engine::Scene;

// A screen with the background music of the run and the settings dialog at a slot.
void build_screen(Scene& s) {
  // The listener on the camera is what the sound toggle switches, so the screen needs one even
  // though nothing is heard in a test.
  GameObject& camera = s.CreateObject("Main Camera");
  camera.AddComponent<engine::Camera>();
  camera.AddComponent<engine::AudioListener>();
  game::add_process_wide_objects(s);
  // The music outlives a change of screen. Making it without this check would leave two of them
  // after a second load, and find_object() might return the wrong one.
  if (!s.FindObjectOfType<game::BgSoundScript>(true)) {
    GameObject& music = s.CreateObject("BgMusic");
    music.AddComponent<game::BgSoundScript>();
    music.AddComponent<engine::AudioSource>().loop = true;
  }
  GameObject& canvas = s.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  game::build_settings_dialog(s, game::ui::group(s, "settings_slot", canvas, 580, 300));
}

// Runs a small screen of its own instead of a game screen, and can stop and start the whole
// program within a test.
class SettingsDialog : public ::testing::Test {
 protected:
  // gtest calls SetUp() on the finished object, so the virtual call reaches the derived class and
  // its folder already exists. The same call from a constructor would not.
  void SetUp() override { start(saved_game()); }
  virtual std::string saved_game() { return ""; }  // in memory

  // Serves both as the first start and as a restart in the middle of a test. References taken from
  // the old driver are dead afterwards.
  void start(std::string prefs) {
    // The explicit reset matters: assigning the new driver alone would build it while the old one
    // was still alive.
    driver.reset();  // one program on a saved game at a time
    driver = std::make_unique<game::sim::Driver>(game::sim::DriverOptions{1, std::move(prefs)});
    driver->runtime().registry().add("screen", build_screen);
    driver->load_scene("screen");
  }
  // These helpers look the object up at each call, because loading a screen or starting again
  // replaces what they return. They need the screen to be loaded, as the result is used without a
  // null check.
  game::Setting& setting() { return *driver->find_object<game::Setting>(); }
  engine::AudioSource& music() { return *driver->find_object<game::BgSoundScript>()->GetComponent<engine::AudioSource>(); }
  bool listening() { return driver->find("Main Camera")->GetComponent<engine::AudioListener>()->enabled; }
  std::string picture(const char* button) { return driver->find(button)->GetComponent<engine::Image>()->sprite; }
  bool press(const char* name) { return driver->press(driver->find(name)); }
  // Reads the object's own scale, so it does not notice a parent that is shrunk or inactive.
  bool shown(const char* name) { return driver->find(name)->transform().localScale().x > 0.99f; }

  std::unique_ptr<game::sim::Driver> driver;
};

TEST_F(SettingsDialog, AFreshGamePlaysMusicAndSoundsAndBothTogglesShowOn) {
  EXPECT_TRUE(music().isPlaying());
  EXPECT_TRUE(listening());
  EXPECT_EQ(picture("music_button"), setting().music_on_sp);
  EXPECT_EQ(picture("sound_button"), setting().sound_on_sp);
  EXPECT_FALSE(shown("settings_dialouge"));
  ASSERT_TRUE(press("settings_button"));
  EXPECT_TRUE(shown("settings_dialouge"));
  ASSERT_TRUE(press("settings_close"));
  EXPECT_FALSE(shown("settings_dialouge"));
}

TEST_F(SettingsDialog, TogglingMusicTwiceComesBackToOnAndStoresZero) {
  ASSERT_TRUE(press("settings_button"));
  ASSERT_TRUE(press("music_button"));
  // The stored numbers run against intuition: 0 means on and 1 means off, for music and for sounds
  // alike.
  EXPECT_EQ(game::Preferences::music, 1);
  EXPECT_FALSE(music().isPlaying());
  EXPECT_EQ(picture("music_button"), setting().music_off_sp);
  EXPECT_TRUE(listening()) << "the music toggle leaves sound effects alone";
  ASSERT_TRUE(press("music_button"));
  EXPECT_EQ(game::Preferences::music, 0);
  EXPECT_TRUE(music().isPlaying());
  EXPECT_EQ(picture("music_button"), setting().music_on_sp);

  ASSERT_TRUE(press("sound_button"));
  EXPECT_EQ(game::Preferences::sounds, 1);
  EXPECT_FALSE(listening());
  EXPECT_EQ(picture("sound_button"), setting().sound_off_sp);
  // Sounds are silenced by switching off the listener, not by stopping sources, so the music
  // source still counts as playing.
  EXPECT_TRUE(music().isPlaying());
}

// The same screen on a file, so that what one driver stores can be read by the next.
class SavedSettingsDialog : public SettingsDialog {
 protected:
  std::string saved_game() override { return (dir / "prefs.sqlite3").string(); }
  tt_test::TempDir dir;
};

TEST_F(SavedSettingsDialog, TheTogglesSurviveARestartAndApplyWhenTheScreenStarts) {
  ASSERT_TRUE(press("settings_button"));
  ASSERT_TRUE(press("music_button"));
  ASSERT_TRUE(press("sound_button"));
  // The same path is passed again, so the second program has nothing but the file to learn the two
  // choices from.
  start(saved_game());  // the app again
  EXPECT_FALSE(music().isPlaying());
  EXPECT_FALSE(listening());
  EXPECT_EQ(picture("music_button"), setting().music_off_sp);
  EXPECT_EQ(picture("sound_button"), setting().sound_off_sp);
}

// Only 0 reads as on here. The toggle acts on the state as read and does not do sums on the
// number: 77 reads as off, so a press stores 0, where 1 - 77 would have stored -76.
TEST_F(SettingsDialog, AStoredValueOtherThanZeroOrOneReadsOffAndTheNextToggleStoresOn) {
  for (const int odd : {2, -1, 77}) {
    driver->prefs().SetInt("music", odd);
    driver->prefs().SetInt("sounds", odd);
    // The reload applies the stray values, and it also brings back a closed dialog for the next
    // round.
    driver->load_scene("screen");
    EXPECT_FALSE(music().isPlaying()) << odd;
    EXPECT_FALSE(listening()) << odd;
    EXPECT_EQ(picture("music_button"), setting().music_off_sp) << odd;
    ASSERT_TRUE(press("settings_button"));
    ASSERT_TRUE(press("music_button"));
    ASSERT_TRUE(press("sound_button"));
    EXPECT_EQ(game::Preferences::music, 0) << odd;
    EXPECT_EQ(game::Preferences::sounds, 0) << odd;
    EXPECT_TRUE(music().isPlaying()) << odd;
    EXPECT_TRUE(listening()) << odd;
  }
}

TEST_F(SettingsDialog, TheResetBoxAnimatesInAndNoPutsItAwayWithNothingDeleted) {
  // A marker value: if the reset ran in spite of "no", it would no longer be 500 at the end.
  driver->prefs().SetInt("total_coins", 500);
  ASSERT_TRUE(press("settings_button"));
  ASSERT_TRUE(press("reset_button"));
  // The box grows in over time, so half a second is played before its scale is read.
  driver->advance(0.5);
  // There are two layers: the dialogue covering the screen and the box inside it. Both have to go
  // on "no", since a layer left behind would swallow presses meant for the settings.
  EXPECT_TRUE(shown("reset_dialogue"));
  EXPECT_TRUE(shown("reset_box"));
  ASSERT_TRUE(press("reset_no"));
  driver->advance(0.5);
  EXPECT_FALSE(shown("reset_box"));
  EXPECT_FALSE(shown("reset_dialogue")) << "nothing invisible is left over the dialog";
  EXPECT_TRUE(press("music_button")) << "the dialog under it takes presses again";
  EXPECT_EQ(game::Preferences::total_coins, 500);
}

TEST_F(SettingsDialog, ThePrivacyButtonOpensThePolicyAndTheAdvertButtonAsksForAnInterstitial) {
  ASSERT_TRUE(press("settings_button"));
  ASSERT_TRUE(press("privacy_button"));
  // A cast to a reference throws if the driver uses another kind of browser, so the test fails at
  // once instead of reading a wrong object.
  auto& browser = dynamic_cast<engine::RecordingBrowser&>(*driver->runtime().services().browser);
  ASSERT_EQ(browser.opened().size(), 1u);
  EXPECT_EQ(browser.opened()[0], driver->runtime().services().settings->web().privacy_policy);

  engine::AdServices& ads = *driver->runtime().services().ads;
  // Set before the advert is asked for, so that it is still showing when the test looks after two
  // frames.
  static_cast<engine::TestAdNetwork&>(*ads.mediation()).config().show_seconds = 2;
  driver->advance(1.0);  // the test networks have loaded
  // Rules out an advert that was already there, so the covering seen below comes from the button.
  ASSERT_FALSE(ads.covered());
  ASSERT_TRUE(press("advert_button"));
  driver->step(2);
  EXPECT_TRUE(ads.covered());
}

TEST_F(SettingsDialog, TheFeedbackButtonOpensTheFormAndItsCloseButtonLeavesTheDialog) {
  ASSERT_TRUE(press("settings_button"));
  // The form is shown and hidden by its active flag, unlike the dialogs, which go by scale.
  EXPECT_FALSE(driver->find("FeedbackCanvas")->activeSelf());
  ASSERT_TRUE(press("feedback_button"));
  EXPECT_TRUE(driver->find("FeedbackCanvas")->activeSelf());
  ASSERT_TRUE(press("feedback_close"));
  EXPECT_FALSE(driver->find("FeedbackCanvas")->activeSelf());
  EXPECT_TRUE(shown("settings_dialouge"));
}

TEST(SettingsOnTheUpgradeScreen, OpeningTheDialogClosesTheShopPanel) {
  game::sim::Driver driver;
  driver.load_scene("UpgradeScene");
  ASSERT_TRUE(driver.press(driver.find("coins_btn")));
  driver.advance(1.0);
  // Held across the press below, which is fine as long as the scene is not loaded again.
  GameObject* shop = driver.find_object<game::UpgradeUIManager>()->coins_shop_panel.get();
  ASSERT_NE(shop, nullptr);
  // The panel must be seen open first; otherwise the check that it closes would also pass on a
  // shop that had failed to open.
  ASSERT_GT(shop->transform().localScale().x, 0.9f);
  ASSERT_TRUE(driver.press(driver.find("settings_button")));
  driver.advance(1.0);
  EXPECT_LT(shop->transform().localScale().x, 0.01f);
  EXPECT_GT(driver.find("settings_dialouge")->transform().localScale().x, 0.99f);
}

}  // namespace
