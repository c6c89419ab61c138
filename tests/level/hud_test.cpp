#include "level/level_complete.h"
#include "level/level_fixture.h"
#include "level/pause_button.h"
#include "platform/ad_services.h"
#include "platform/pointer_dispatcher.h"
#include "platform/runtime.h"
#include "presentation/sounds_manager.h"
#include "progression/loading_scene.h"
#include "state/preferences.h"

namespace game::testing {
namespace {

engine::AudioSource& ticking(sim::Driver& driver) { return *driver.find_object<SoundsManager>()->clock_tiking; }

TEST_F(LevelSceneTest, ClockReadsMinutesAndSecondsTicksFromTwentyAndReportsTimeUp) {
  // The customer's patience of 900 s far outlasts the 65 s clock, so only the clock can end the
  // level.
  open_level({.orders = {{"T1_A1"}}, .customer_time = 900, .level_time = 65});
  driver.advance(2.05);  // the clock starts after the target dialog
  // 65 s reads as one minute and five seconds, with no leading zero. The waits below bring the
  // label to 59, 21 and 20, so the ticking is checked on both sides of its threshold.
  EXPECT_EQ(other_ui().timerText->text, "1 : 5");
  driver.advance(6.0);
  EXPECT_EQ(other_ui().timerText->text, "0 : 59");
  driver.advance(38.0);
  EXPECT_EQ(other_ui().timerText->text, "0 : 21");
  EXPECT_FALSE(ticking(driver).isPlaying());
  driver.advance(1.0);
  EXPECT_EQ(other_ui().timerText->text, "0 : 20");
  EXPECT_TRUE(ticking(driver).isPlaying());
  driver.advance(21.0);
  EXPECT_TRUE(rm().result_declared);
  EXPECT_FALSE(ticking(driver).isPlaying());
}

TEST_F(LevelSceneTest, PauseMenuStopsTheClockAndTouchAreasUntilResume) {
  open_level({.orders = {{"T1_A1"}}, .customer_time = 900, .level_time = 100});
  driver.advance(2.05);
  ASSERT_TRUE(driver.press(driver.find("pause_button")));
  driver.advance(0.4);  // the panel opens, then the game stops
  EXPECT_EQ(driver.runtime().timeScale, 0);
  const std::string shown = other_ui().timerText->text;
  // Frames are stepped here instead of game time, which stands still at time scale 0. Even 600 of
  // them must leave the label as it was.
  driver.step(600);
  EXPECT_EQ(other_ui().timerText->text, shown);
  // The figure's touch area is off as well, so a tap on the open menu cannot reach the customer
  // behind it.
  EXPECT_FALSE(figure(0).GetComponent<engine::BoxArea>()->enabled);
  EXPECT_FALSE(driver.press(driver.find("pause_button")));
  ASSERT_TRUE(driver.press(driver.find("resume_button")));
  EXPECT_EQ(driver.runtime().timeScale, 1);
  EXPECT_TRUE(figure(0).GetComponent<engine::BoxArea>()->enabled);
  driver.advance(1.0);
  EXPECT_NE(other_ui().timerText->text, shown);
  // A closed panel is told by its scale of 0; the dialogs below are checked the same way.
  EXPECT_EQ(driver.find("pause_panel")->transform().localScale().x, 0);
}

// The pause panel shrinks away after RESUME: none of its buttons takes a press meanwhile.
TEST_F(LevelSceneTest, TheClosingPausePanelTakesNoPresses) {
  open_level({.orders = {{"T1_A1"}}, .customer_time = 900, .level_time = 100});
  driver.advance(2.05);
  ASSERT_TRUE(driver.press(driver.find("pause_button")));
  driver.advance(0.4);
  engine::GameObject& panel = *driver.find("pause_panel");
  const engine::Vec2 home = driver.screen_point_of(*driver.find("pause_home_button"));
  ASSERT_TRUE(driver.press(driver.find("resume_button")));
  int closing_frames = 0;
  for (; panel.transform().localScale().x > 0; driver.step(1), ++closing_frames) {
    engine::GameObject* hit = engine::PointerDispatcher::hit_test(driver.scene(), home);
    ASSERT_FALSE(hit && hit->transform().IsChildOf(panel)) << "frame " << closing_frames << ": " << hit->name;
  }
  EXPECT_GT(closing_frames, 5);
  // Opened again, it takes presses as before.
  ASSERT_TRUE(driver.press(driver.find("pause_button")));
  driver.advance(0.4);
  EXPECT_TRUE(driver.press(driver.find("resume_button")));
}

float popups_scale(sim::Driver& driver) { return driver.find("PopUps")->transform().localScale().x; }
void back_key(sim::Driver& driver) {
  driver.scene().post_key(engine::Key::Back);
  driver.step(1);
}

// The back key's pop-up over a running level: the clock and the customers' patience stand
// still and nothing beneath it takes a press, until it closes without leaving the level.
TEST_F(LevelSceneTest, TheBackKeyPopUpHoldsTheLevelUntilItClosesWithoutLeaving) {
  open_level({.orders = {{"T1_A1"}}, .customer_time = 30, .level_time = 100});
  ASSERT_TRUE(wait_until_seated(figure(0)));
  back_key(driver);
  driver.advance(0.5);
  ASSERT_EQ(popups_scale(driver), 1);
  const std::string clock = other_ui().timerText->text;
  const float patience = figure(0).bar_height();
  driver.step(600);
  EXPECT_EQ(other_ui().timerText->text, clock);
  EXPECT_EQ(figure(0).bar_height(), patience);
  EXPECT_FALSE(driver.press(driver.find("pause_button")));
  ASSERT_TRUE(driver.press(driver.find("rate_close_button")));
  EXPECT_EQ(popups_scale(driver), 0);
  EXPECT_EQ(driver.runtime().timeScale, 1);
  driver.advance(1.0);
  EXPECT_NE(other_ui().timerText->text, clock);
  EXPECT_LT(figure(0).bar_height(), patience);
}

// Pressed while the pause panel is up, the back key shows its pop-up over the pause at once;
// closing it leaves the game paused until RESUME.
TEST_F(LevelSceneTest, TheBackKeyPopUpShowsOverThePausePanel) {
  open_level({.orders = {{"T1_A1"}}, .customer_time = 900, .level_time = 100});
  driver.advance(2.05);
  ASSERT_TRUE(driver.press(driver.find("pause_button")));
  driver.advance(0.4);
  ASSERT_EQ(driver.runtime().timeScale, 0);
  back_key(driver);
  driver.step(30);
  EXPECT_EQ(popups_scale(driver), 1);
  EXPECT_FALSE(driver.press(driver.find("resume_button")));  // the pop-up is on top
  ASSERT_TRUE(driver.press(driver.find("rate_close_button")));
  EXPECT_EQ(driver.runtime().timeScale, 0);
  EXPECT_EQ(driver.find("pause_panel")->transform().localScale().x, 1);
  ASSERT_TRUE(driver.press(driver.find("resume_button")));
  EXPECT_EQ(driver.runtime().timeScale, 1);
}

// Space or P: the pause key takes the pause button's way in and the resume button's way out,
// and does nothing while the button cannot be pressed (the opening, a pop-up over it, the
// result).
TEST_F(LevelSceneTest, ThePauseKeyPausesAndResumesThroughThePauseMenu) {
  open_level({.orders = {{"T1_A1"}}, .customer_time = 900, .level_time = 100});
  const auto press_pause_key = [&] {
    driver.scene().post_key(engine::Key::Pause);
    driver.step(1);
  };
  press_pause_key();  // the target dialog is up and input frozen
  driver.advance(0.4);
  EXPECT_EQ(driver.runtime().timeScale, 1);
  driver.advance(2.0);
  press_pause_key();
  driver.advance(0.4);
  EXPECT_EQ(driver.runtime().timeScale, 0);
  EXPECT_EQ(driver.find("pause_panel")->transform().localScale().x, 1);
  press_pause_key();
  EXPECT_EQ(driver.runtime().timeScale, 1);
  driver.advance(0.5);
  EXPECT_EQ(driver.find("pause_panel")->transform().localScale().x, 0);
  back_key(driver);  // the back key's pop-up covers the pause button: the key does nothing
  driver.advance(0.5);
  press_pause_key();
  driver.advance(0.4);
  EXPECT_EQ(driver.find("pause_panel")->transform().localScale().x, 0);
  ASSERT_TRUE(driver.press(driver.find("rate_close_button")));
  press_pause_key();
  driver.advance(0.4);
  ASSERT_EQ(driver.runtime().timeScale, 0);
  back_key(driver);  // over the open pause menu: nor does it resume under the pop-up
  driver.step(30);
  press_pause_key();
  EXPECT_EQ(driver.runtime().timeScale, 0);
  ASSERT_TRUE(driver.press(driver.find("rate_close_button")));
  press_pause_key();
  EXPECT_EQ(driver.runtime().timeScale, 1);
  driver.advance(0.5);
  rm().TimesUp();
  press_pause_key();
  driver.advance(0.4);
  EXPECT_EQ(driver.runtime().timeScale, 1);
  EXPECT_EQ(driver.find("pause_panel")->transform().localScale().x, 0);
}

// The pause menu asks for an interstitial once the clock has stopped: the clock stays stopped
// when the advert closes, and a resume pressed while it is open takes effect when it closes.
TEST_F(LevelSceneTest, ThePauseAdvertShowsOverAStoppedClock) {
  engine::AdServices& ads = *driver.runtime().services().ads;
  static_cast<engine::TestAdNetwork&>(*ads.mediation()).config().show_seconds = 2;
  open_level({.orders = {{"T1_A1"}}, .customer_time = 900, .level_time = 100});
  driver.advance(2.05);
  ASSERT_TRUE(driver.press(driver.find("pause_button")));
  driver.advance(0.4);
  ASSERT_TRUE(ads.covered());
  driver.advance(2.5);
  EXPECT_FALSE(ads.covered());
  EXPECT_EQ(driver.runtime().timeScale, 0) << "the pause menu is still open";
  ASSERT_TRUE(driver.press(driver.find("resume_button")));
  EXPECT_EQ(driver.runtime().timeScale, 1);

  driver.advance(0.5);
  ASSERT_TRUE(driver.press(driver.find("pause_button")));
  driver.advance(0.4);
  ASSERT_TRUE(ads.covered());
  const std::string shown = other_ui().timerText->text;
  ASSERT_TRUE(driver.press(driver.find("resume_button")));
  driver.advance(1.0);
  EXPECT_EQ(driver.runtime().timeScale, 0);
  EXPECT_EQ(other_ui().timerText->text, shown);
  driver.advance(1.0);
  EXPECT_FALSE(ads.covered());
  EXPECT_EQ(driver.runtime().timeScale, 1);
  driver.advance(1.0);
  EXPECT_NE(other_ui().timerText->text, shown);
}

TEST_F(LevelSceneTest, EarningsNeverDropBelowZeroAndTheStarBarFollowsTheSurplus) {
  // The star bar fills over a moment; its value once it has settled.
  const auto star_bar = [&] {
    driver.advance(Target::kStarFillSeconds + 0.05);
    return target().stars_to_be_filled->fillAmount;
  };
  open_level({.target = 40});
  ui().AddCoins(10, 0);
  ui().SubtractCoins(4);
  EXPECT_EQ(target().topBar_target_text->text, "6 / 40");
  ui().SubtractCoins(25);
  EXPECT_EQ(ui().Give_Total_Earnings(), 0);
  EXPECT_EQ(target().topBar_target_text->text, "0 /40");
  EXPECT_FLOAT_EQ(star_bar(), 0);
  ui().AddCoins(40, 0);
  driver.step();
  const float rising = target().stars_to_be_filled->fillAmount;
  EXPECT_GT(rising, 0.0f);
  EXPECT_LT(rising, 0.1f) << "the bar fills, it does not jump";
  EXPECT_FLOAT_EQ(star_bar(), 0.3f);
  ui().AddCoins(15, 5);
  EXPECT_FLOAT_EQ(star_bar(), 0.6f);
  ui().AddCoins(70, 0);
  EXPECT_FLOAT_EQ(star_bar(), 1.0f);
  ui().SubtractCoins(127);
  EXPECT_FLOAT_EQ(star_bar(), 1.0f);  // a loss leaves the bar
  EXPECT_EQ(ui().Give_Total_Earnings(), 3);
  EXPECT_EQ(ui().Give_Tip_Earnings(), 3);  // tips never stand above the earnings
  ui().SubtractCoins(200);
  EXPECT_EQ(ui().Give_Tip_Earnings(), 0);
}

class LeavingTest : public LevelSceneTest {
 protected:
  // Empty scenes under the names the buttons may open, since only the name of the opened scene is
  // compared. GamePlay is not replaced, so a replay loads the real level.
  void SetUp() override {
    for (const char* name : {"MainMenu", "LoadingScene", "UpgradeScene", "LevelMap"})
      driver.runtime().registry().add(name, [](engine::Scene&) {});
  }
  // Presses a leaving button of a fresh level and returns the scene it opened.
  std::string leave_with(void (OtherUI::*button)()) {
    open_level({});
    // Set as in a paused game, to show which buttons put it back to 1.
    driver.runtime().timeScale = 0;
    (other_ui().*button)();
    // The button only requests the scene; the next frame loads it.
    driver.step(1);
    return driver.scene().name();
  }
};

TEST_F(LeavingTest, HomeReplayAndNextShareTheAdvertCounter) {
  EXPECT_EQ(leave_with(&OtherUI::REPLAY), "GamePlay");
  EXPECT_EQ(leave_with(&OtherUI::REPLAY), "GamePlay");
  EXPECT_EQ(Preferences::AdsCounter, 2);
  EXPECT_EQ(leave_with(&OtherUI::HOME), "LoadingScene");
  EXPECT_EQ(LoadingScene::SceneNumber, 5);
  EXPECT_EQ(Preferences::AdsCounter, 0);
  EXPECT_EQ(driver.runtime().timeScale, 1);
  EXPECT_EQ(leave_with(&OtherUI::LevelMapBtn), "LevelMap");
  EXPECT_EQ(Preferences::AdsCounter, 0);
  EXPECT_EQ(driver.runtime().timeScale, 1);  // the button leaves the scale, the scene load restores it
  EXPECT_EQ(leave_with(&OtherUI::NEXT), "UpgradeScene");
  EXPECT_EQ(leave_with(&OtherUI::HOME), "MainMenu");
  EXPECT_EQ(leave_with(&OtherUI::REPLAY), "LoadingScene");
  EXPECT_EQ(LoadingScene::SceneNumber, 6);
  EXPECT_EQ(leave_with(&OtherUI::NEXT), "UpgradeScene");
  EXPECT_EQ(leave_with(&OtherUI::NEXT), "UpgradeScene");
  EXPECT_EQ(leave_with(&OtherUI::NEXT), "LoadingScene");
  EXPECT_EQ(LoadingScene::SceneNumber, 3);
}

TEST_F(LevelSceneTest, ReplayReinitialisesTheLevelFromTheSheet) {
  // A target of 1 and an empty order list are values level 7 does not have in the sheet, so either
  // one surviving the replay would show that it was not read again.
  open_level({.level = 7, .orders = {}, .target = 1});
  other_ui().REPLAY();
  driver.step(2);
  EXPECT_EQ(GameEconomy::instance->current_level, 7);
  EXPECT_NE(GameEconomy::instance->coins_target, 1);
  EXPECT_FALSE(GameEconomy::instance->customer_list.empty());
}

TEST_F(LevelSceneTest, RateUsPaysGemsAtOnceCoinsOnConfirmAndIsNotAskedAgain) {
  // With no orders and a target of 0 the level completes without any play, so its dialog is up
  // after 2.5 s.
  open_level({.level = 5, .orders = {}, .target = 0});
  const int gems = Preferences::total_gems;
  driver.advance(2.5);
  ASSERT_TRUE(driver.press(driver.find("rate_us_ok_button")));
  EXPECT_EQ(Preferences::total_gems, gems + 5);
  // Read after the first button has paid the gems, so the 1200 coins can only come from confirming
  // the second dialog.
  const int coins = Preferences::total_coins;
  driver.advance(0.4);
  ASSERT_TRUE(driver.press(driver.find("coins_dialog_ok_button")));
  EXPECT_EQ(Preferences::total_coins, coins + 1200);
  EXPECT_EQ(driver.find("rate_us_dialog")->transform().localScale().x, 0);
  open_level({.level = 10, .orders = {}, .target = 0});
  driver.advance(2.5);
  EXPECT_EQ(driver.find("rate_us_dialog")->transform().localScale().x, 0);
}

TEST_F(LevelSceneTest, LevelTwentyOffersTheRestOfAWorldPriceOrThreeHundred) {
  // The offer tops the bank up to 2500 but is never below 300: 1900 lacks 600 and ends at 2500,
  // while 2600 is already past it, gets 300 and ends at 2900.
  for (const auto& [bank, offer, after_claim] : {std::tuple{1900, "600", 2500}, std::tuple{2600, "300", 2900}}) {
    open_level({.level = 20, .orders = {}, .target = 0}, {{"total_coins", bank}});
    driver.advance(2.5);
    EXPECT_EQ(driver.find_object<LevelComplete>()->bonus_txt_1->text, offer);
    ASSERT_TRUE(driver.press(driver.find("bonus_claim_button")));
    EXPECT_EQ(Preferences::total_coins, after_claim);
  }
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// The menu's map button has to set time running again, whereas LevelMapBtn called directly in the
// leaving test keeps the time scale at 0.
TEST_F(LevelSceneTest, TheMapOpenedFromThePauseMenuIsNotPaused) {
  driver.runtime().registry().add("LevelMap", [](engine::Scene&) {});
  open_level({.customer_time = 900});
  driver.advance(2.05);
  ASSERT_TRUE(driver.press(driver.find("pause_button")));
  driver.advance(0.4);
  ASSERT_EQ(driver.runtime().timeScale, 0);
  ASSERT_TRUE(driver.press(driver.find("pause_level_map_button")));
  driver.step(1);
  EXPECT_EQ(driver.scene().name(), "LevelMap");
  EXPECT_EQ(driver.runtime().timeScale, 1);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// The kitchen's shortcut to the coin shop: it shows the saved coins, sells coin packs into
// them and closes again; the level's earnings are not touched.
TEST_F(LevelSceneTest, TheKitchenShopButtonOpensTheCoinShopWithTheSavedCoins) {
  open_level({}, {{"total_coins", 120}, {"total_gems", 6}});
  driver.advance(2.1);  // the target dialog's freeze is over
  engine::GameObject& panel = *driver.find("coins_shop_panel");
  EXPECT_EQ(panel.transform().localScale().x, 0);
  ASSERT_TRUE(driver.press(driver.find("kitchen_shop_button")));
  EXPECT_EQ(panel.transform().localScale().x, 1);
  EXPECT_EQ(driver.find("kitchen_shop_coins")->GetComponent<engine::Text>()->text, "120");

  ASSERT_TRUE(driver.press(driver.find("coin_pack_1_buy")));  // 500 coins for 5 gems
  EXPECT_EQ(Preferences::total_coins, 620);
  EXPECT_EQ(Preferences::total_gems, 1);
  EXPECT_EQ(driver.find("kitchen_shop_coins")->GetComponent<engine::Text>()->text, "620");
  EXPECT_EQ(ui().Give_Total_Earnings(), 0);

  // The pause menu opens over the shop, so it can be left again.
  ASSERT_TRUE(driver.press(driver.find("pause_button")));
  driver.advance(0.5);
  ASSERT_TRUE(driver.press(driver.find("resume_button")));
  EXPECT_EQ(driver.runtime().timeScale, 1);

  ASSERT_TRUE(driver.press(driver.find("shop_close_button")));
  EXPECT_EQ(panel.transform().localScale().x, 0);
}

}  // namespace
}  // namespace game::testing
