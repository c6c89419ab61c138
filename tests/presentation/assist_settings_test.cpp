// The assist and accessibility page of the settings dialog, as a player uses it: each choice
// is saved and in force at once, and read back when the next screen starts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/image.h"
#include "platform/runtime.h"
#include "presentation/assists.h"
#include "sim/driver.h"
#include "state/preferences.h"

namespace {

// Starts on the main menu with a fresh game and plays the assist page through its buttons.
class AssistPage : public ::testing::Test {
 protected:
  // The desktop's own wish for reduced motion is left out, so the page is seen alone.
  void SetUp() override {
    // Copied, because the pointer from getenv() need not stay valid once the environment is
    // changed. TearDown() uses it to hand the variable back to later tests.
    if (const char* asked = std::getenv(kDesktopAsks)) desktop_asked_ = asked;
    ::unsetenv(kDesktopAsks);
    // Loaded after the variable is removed, since the wish is read when a screen starts.
    driver.load_scene("MainMenu");
  }
  void TearDown() override {
    if (!desktop_asked_.empty()) ::setenv(kDesktopAsks, desktop_asked_.c_str(), 1);
  }
  // The assist page is reached through the settings dialog, so both presses are needed in this
  // order. A failed ASSERT leaves this helper but not the calling test.
  void open_page() {
    ASSERT_TRUE(press("settings_button"));
    ASSERT_TRUE(press("assist_button"));
    // Dialogs are opened and closed by scale, near 1 when open and 0 when closed; a closed one can
    // still be found.
    ASSERT_GT(driver.find("assist_dialog")->transform().localScale().x, 0.99f);
  }
  bool press(const std::string& name) { return driver.press(driver.find(name)); }
  // The sprite tells the state of a button: chosen or not for the choices, on or off for the
  // toggles.
  std::string picture(const std::string& button) { return driver.find(button)->GetComponent<engine::Image>()->sprite; }
  const engine::AccessOptions& access() { return driver.runtime().access; }

  static constexpr const char* kDesktopAsks = "THREETABLES_REDUCED_MOTION";
  game::sim::Driver driver;
  std::string desktop_asked_;
};

TEST_F(AssistPage, EveryChoiceIsSavedAndInForceAtOnce) {
  open_page();
  EXPECT_EQ(picture("pace_100"), "assist_chosen");  // a fresh game: full pace, normal text, all off
  EXPECT_EQ(picture("text_size_100"), "assist_chosen");
  EXPECT_EQ(picture("reduced_motion_button"), "assist_toggle_off");

  ASSERT_TRUE(press("pace_75"));
  EXPECT_EQ(game::Preferences::assist_pace, 75);
  EXPECT_EQ(picture("pace_75"), "assist_chosen");
  EXPECT_EQ(picture("pace_100"), "assist_choice");

  // The screen is laid out for a text size when it is built: it is built again, the page open.
  const engine::Ref<engine::GameObject> page_before(*driver.find("assist_dialog"));
  // The Ref taken above turns false once its object is destroyed, which is how the test tells a
  // rebuilt page from the old one left open.
  ASSERT_TRUE(press("text_size_150"));
  EXPECT_EQ(game::Preferences::text_size, 150);
  // The preference holds a percentage and the runtime a factor: 150 becomes 1.5.
  EXPECT_FLOAT_EQ(access().text_scale, 1.5f);
  // The rebuild takes effect with the next frame, so the objects are looked up again after it.
  driver.step(1);
  EXPECT_EQ(driver.scene().name(), "MainMenu");
  EXPECT_FALSE(page_before) << "built again";
  EXPECT_GT(driver.find("assist_dialog")->transform().localScale().x, 0.99f);
  // The page sits on top of the settings dialog, so both must come back open for the player to be
  // where they were.
  EXPECT_GT(driver.find("settings_dialouge")->transform().localScale().x, 0.99f);
  EXPECT_EQ(picture("text_size_150"), "assist_chosen");
  // The pace was chosen before the rebuild, so the new page can know it only from what was saved.
  EXPECT_EQ(picture("pace_75"), "assist_chosen");

  ASSERT_TRUE(press("reduced_motion_button"));
  EXPECT_EQ(game::Preferences::reduced_motion, 1);
  EXPECT_TRUE(access().reduced_motion);
  EXPECT_EQ(picture("reduced_motion_button"), "assist_toggle_on");

  ASSERT_TRUE(press("play_without_dragging_button"));
  EXPECT_EQ(game::Preferences::play_without_dragging, 1);
  EXPECT_TRUE(access().click_to_carry);

  ASSERT_TRUE(press("full_screen_button"));
  EXPECT_TRUE(driver.runtime().full_screen);
  EXPECT_EQ(game::Preferences::full_screen, 1);

  ASSERT_TRUE(press("reduced_motion_button"));  // and off again
  EXPECT_EQ(game::Preferences::reduced_motion, 0);
  EXPECT_FALSE(access().reduced_motion);
  ASSERT_TRUE(press("assist_close"));
  EXPECT_EQ(driver.find("assist_dialog")->transform().localScale().x, 0);
}

TEST_F(AssistPage, TheNextScreenStartsWithTheSavedChoicesAndAStrayValueReadsAsTheDefault) {
  // The first element spells out std::pair, so the type is known and the others can be plain
  // braces.
  for (const auto& [key, value] : {std::pair{"assist_pace", 50}, {"text_size", 125}, {"reduced_motion", 1},
                                   {"play_without_dragging", 1}})
    driver.prefs().SetInt(key, value);
  // Writing a preference directly changes nothing in force; the values are picked up as the screen
  // loads.
  driver.load_scene("MainMenu");
  EXPECT_FLOAT_EQ(access().text_scale, 1.25f);
  EXPECT_TRUE(access().reduced_motion);
  EXPECT_TRUE(access().click_to_carry);
  open_page();
  EXPECT_EQ(picture("pace_50"), "assist_chosen");
  EXPECT_EQ(picture("text_size_125"), "assist_chosen");

  // None of these is a value the page offers. 33 reads as a pace of 100, 400 as a text scale of
  // 1.0 and 7 as off, so a number is neither rounded to a near choice nor taken as "not zero means
  // on".
  driver.prefs().SetInt("assist_pace", 33);
  driver.prefs().SetInt("text_size", 400);
  driver.prefs().SetInt("reduced_motion", 7);
  driver.load_scene("MainMenu");
  EXPECT_EQ(game::Assists::pace(), 100);
  EXPECT_FLOAT_EQ(access().text_scale, 1.0f);
  EXPECT_FALSE(access().reduced_motion);
  open_page();
  EXPECT_EQ(picture("pace_100"), "assist_chosen");
}

TEST_F(AssistPage, ADesktopThatAsksForReducedMotionHasItWhateverTheSaveSays) {
  ::setenv(kDesktopAsks, "1", 1);
  // A reload is needed for the changed variable to count.
  driver.load_scene("MainMenu");
  EXPECT_TRUE(access().reduced_motion);
  open_page();
  // Nothing was saved for this toggle, so the picture shows the setting in force and not the
  // stored one.
  EXPECT_EQ(picture("reduced_motion_button"), "assist_toggle_on");
  ::setenv(kDesktopAsks, "0", 1);
  // "0" asks for nothing: being set is not enough, the value counts.
  driver.load_scene("MainMenu");
  EXPECT_FALSE(access().reduced_motion);
  ::unsetenv(kDesktopAsks);
}

}  // namespace
