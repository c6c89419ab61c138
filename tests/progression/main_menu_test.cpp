/*
 * Follows the main menu's buttons and its banner, and then what the player sees when a web page
 * cannot be opened. The driver's browser and clipboard are recording versions, so pages are
 * compared as a list of addresses and nothing leaves the process. The second test steers the
 * browser through its outcome field and reads the notice panel and the clipboard.
 */
#include <gtest/gtest.h>

#include "state/game_manager_old.h"
#include "platform/clipboard.h"
#include "platform/web_page.h"
#include "platform/settings.h"
#include "progression/journey_fixture.h"

namespace game::testing {
namespace {

TEST_F(JourneyTest, TheMainMenuShowsItsBannerAfterASecondAndItsButtonsLeadWhereTheySay) {
  driver.load_scene("MainMenu");
  // 0.9 s and then 1.1 s bracket the one-second delay of the banner.
  driver.advance(0.9);
  EXPECT_EQ(AdRequests::current().banners_shown, 0);
  driver.advance(0.2);
  EXPECT_EQ(AdRequests::current().banners_shown, 1);

  ASSERT_TRUE(press("more_games_button"));
  ASSERT_TRUE(press("privacy_button"));
  const engine::WebSettings web;
  // Comparing the whole list checks the order too, and that neither button opened a second page.
  EXPECT_EQ(opened_pages(), (std::vector<std::string>{web.more_games, web.privacy_policy}));
  ASSERT_TRUE(press("ads_button"));
  EXPECT_EQ(interstitials(), 1);

  ASSERT_TRUE(press("shop_button"));
  EXPECT_EQ(scene_name(), "UpgradeScene");
  driver.advance(0.5);
  EXPECT_TRUE(shown("coins_panel"));
  ASSERT_TRUE(press("shop_close_button"));
  ASSERT_TRUE(press("cross_button"));
  EXPECT_EQ(scene_name(), "MainMenu");

  ASSERT_TRUE(press("play_button"));
  EXPECT_EQ(scene_name(), "WorldSelection");
}

// Without a browser a web button says so, with the address, and puts the address on the
// clipboard: at once when no opener starts, a frame later when the opener gives up.
TEST_F(JourneyTest, AWebButtonThatCannotOpenItsPageSaysSoAndPutsTheAddressOnTheClipboard) {
  // The casts are unchecked and rely on the driver having installed the recording services.
  auto& browser = static_cast<engine::RecordingBrowser&>(*driver.runtime().services().browser);
  const auto& clipboard = static_cast<engine::RecordingClipboard&>(*driver.runtime().services().clipboard);
  const engine::WebSettings web;
  struct Case {
    engine::RecordingBrowser::Outcome outcome;
    const char* button;
    std::string address;
  };
  const Case cases[] = {{engine::RecordingBrowser::Outcome::CannotStart, "more_games_button", web.more_games},
                        {engine::RecordingBrowser::Outcome::FailsLater, "privacy_button", web.privacy_policy}};
  for (const Case& c : cases) {
    driver.load_scene("MainMenu");
    // The outcome has to be set before the press, because the press is what asks the browser for
    // the page.
    browser.outcome = c.outcome;
    ASSERT_TRUE(press(c.button)) << c.button;
    // FailsLater reports its failure a frame after the press, so the notice can be expected for
    // both cases only after this step.
    driver.step(1);
    EXPECT_TRUE(shown("web_page_notice_panel")) << c.button;
    EXPECT_EQ(text_of("web_page_notice_address"), c.address);
    EXPECT_EQ(text_of("web_page_notice_body"), engine::WebPageNotice::kBody);
    EXPECT_EQ(clipboard.text(), c.address);
    ASSERT_TRUE(press("web_page_notice_ok"));
    EXPECT_FALSE(shown("web_page_notice_panel"));
  }
  // Left alone, it goes after a while.
  ASSERT_TRUE(press("more_games_button"));
  driver.step(1);
  driver.advance(engine::WebPageNotice::kShownSeconds);
  EXPECT_FALSE(shown("web_page_notice_panel"));

  browser.outcome = engine::RecordingBrowser::Outcome::Opens;
  driver.load_scene("MainMenu");
  ASSERT_TRUE(press("more_games_button"));
  // The same single frame in which a late failure would have raised the notice.
  driver.step(1);
  EXPECT_FALSE(shown("web_page_notice_panel")) << "a page that opens needs no word";
}

}  // namespace
}  // namespace game::testing
