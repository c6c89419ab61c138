/*
 * Runs the countdown of a level, shows customers and experience, and handles the buttons for
 * pausing, rating and leaving. playTimer starts a routine that counts down step by step and tells
 * the UI manager when time is up; StopTimer only lowers a flag, which that routine reads before
 * its next step. The leaving buttons share LevelExit, which stops the tweens and opens the next
 * scene either directly or through the loading screen.
 */
#include "level/other_ui.h"

#include <string>

#include "economy/game_economy.h"
#include "level/hud_prefs.h"
#include "level/level_exit.h"
#include "level/ui_manager.h"
#include "platform/log.h"
#include "platform/required_references.h"
#include "platform/runtime.h"
#include "presentation/assists.h"
#include "presentation/dialogs.h"
#include "presentation/sounds_manager.h"
#include "rewards/xp_rule.h"
#include "state/game_manager_old.h"
#include "state/preferences.h"
#include "worlds/world_facts.h"

namespace game {

void OtherUI::ListRequiredReferences(engine::RequiredReferences& refs) const {
  refs.need(ui_manager, "ui_manager");
  refs.need(timerText, "timerText");
  refs.need(customerCountText, "customerCountText");
  refs.need(main_xp_text, "main_xp_text");
  refs.need(pace_badge, "pace_badge");
  refs.need(pace_text, "pace_text");
}

namespace {

const WorldFacts& current_world() {
  const WorldFacts* world = world_facts(GameManager_old::Instance().current_table);
  // An unknown table falls back to table 0, which therefore has to be registered.
  return world ? *world : *world_facts(0);
}

void play_dialogue_sound() {
  if (SoundsManager* sounds = SoundsManager::find()) SoundsManager::play(sounds->dialogue_box);
}

void set_ticking(bool on) {
  SoundsManager* sounds = SoundsManager::find();
  if (!sounds) return;
  if (on) SoundsManager::play(sounds->clock_tiking);
  else SoundsManager::stop(sounds->clock_tiking);
}

}  // namespace

void OtherUI::Start() {
  show_xp(" / ");
  main_xp_text->text = std::to_string(Preferences::MAIN_XP.get());
}

// ---- level clock ----

void OtherUI::playTimer(int Secs) { StartCoroutine(level_clock(Secs)); }

void OtherUI::SetPace(int percent) {
  // The percentage becomes a factor: 75 gives 0.75, and each step of the clock then waits 1 /
  // 0.75, about 1.33 seconds. Zero or less counts as normal speed, which also keeps that division
  // away from zero.
  clock_pace_ = percent > 0 ? percent / 100.0 : 1.0;
  pace_badge->SetActive(Assists::relaxed(percent));
  pace_text->text = Assists::pace_label(percent);
}

engine::Routine OtherUI::level_clock(int secs_left) {
  while (secs_left >= 0) {
    // The first step that finds 1 to 20 seconds left starts the ticking, so a level of 15 seconds
    // ticks from its start. The flag drops at once, or later steps would start the sound again.
    if (secs_left >= 1 && secs_left <= 20 && clock_tiking_ch) {
      clock_tiking_ch = false;
      set_ticking(true);
      if (clock_icon) clock_icon->sprite = clock_hurry_sp;
    }
    if (!timer_ch) {
      // A stop that is noticed at 0 leaves the loop instead and still reports the time as up.
      if (secs_left > 0) co_return;  // stopped by the result: end quietly
      break;
    }
    show_clock(secs_left);
    co_await engine::wait(1.0 / clock_pace_);
    // Zero is shown for a full step as well: playTimer(3) shows 3, 2, 1 and 0, and TimesUP follows
    // after the fourth step.
    --secs_left;
  }
  set_ticking(false);
  ui_manager->TimesUP();
}

void OtherUI::show_clock(int secs_left) {
  // 125 seconds split into 2 and 5 and show as "2 : 5", without a leading zero.
  minutes = secs_left / 60;
  seconds = secs_left % 60;
  timerText->text = std::to_string(minutes) + " : " + std::to_string(seconds);
}

void OtherUI::StopTimer() { timer_ch = false; }

void OtherUI::UpdateCustomerCounter(int n) {
  customerCountText->text = std::to_string(n);
}

void OtherUI::Add_XP(int xp) {
  XpRule::Gain(xp);
  show_xp("/");
  main_xp_text->text = std::to_string(Preferences::MAIN_XP.get());
}

void OtherUI::show_xp(const char* separator) {
  if (SubXptxt)
    SubXptxt->text = std::to_string(Preferences::subXP.get()) + separator + std::to_string(Preferences::totalXP.get());
}

// ---- leaving the level ----

void OtherUI::HOME() {
  LevelExit::stop_level_motion(true);
  LevelExit::go("MainMenu", LevelExit::count_home_or_replay(), 5);
}

void OtherUI::REPLAY() {
  LevelExit::stop_level_motion(true);
  const bool via_loading = LevelExit::count_home_or_replay();
  const int table = GameManager_old::Instance().current_table;
  // The same level is set up again before the scene loads, because the restaurant copies its
  // parameters from the economy when a level starts.
  if (GameEconomy::instance) {
    GameEconomy::instance->initialize_level(table, GameEconomy::instance->current_level);
  } else {
    engine::log_warn("replay: no economy object; the level keeps its old parameters");
  }
  const WorldFacts& world = current_world();
  LevelExit::go(world.level_scene, via_loading, world.loading.replay);
}

void OtherUI::NEXT() {
  LevelExit::stop_level_motion(true);
  const WorldFacts& world = current_world();
  LevelExit::go(world.upgrade_scene, LevelExit::count_next(), world.loading.next);
}

void OtherUI::LevelMapBtn() {
  LevelExit::stop_level_motion(false);
  // The map opens directly and leaves the shared counter as it is.
  LevelExit::go(current_world().level_map, false, 0);
}

// ---- simple pause ----

void OtherUI::PauseGame() {
  play_dialogue_sound();
  show_dialog(pausePannel);
  engine::Runtime::current()->timeScale = 0;
}

void OtherUI::ResumeGame() {
  hide_dialog(pausePannel);
  engine::Runtime::current()->timeScale = 1;
  play_dialogue_sound();
}

// ---- rate us ----

void OtherUI::Rate_Us() { LevelExit::open_store_page(); }

void OtherUI::rate_us_ok_btn() {
  // The reward comes in two steps: 5 gems here, then 1200 coins when the coins dialog is
  // confirmed. Setting has_rated keeps the completion dialog from asking again.
  has_rated = 1;
  Preferences::total_gems += 5;
  show_dialog(coins_dialog);
  LevelExit::open_store_page();
}

void OtherUI::rate_us_close() {
  hide_dialog(coins_dialog);
  hide_dialog(rate_us_dialog);
}

void OtherUI::coins_dialog_ok_btn() {
  rate_us_close();
  Preferences::total_coins += 1200;
}

}  // namespace game
