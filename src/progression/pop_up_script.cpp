/*
 * Chooses what to show from the build index of the current scene. In scene 0 it shows the privacy
 * notice until acceptance is stored, and after that goes straight to the menu; in scenes past the
 * menu the back key raises the exit or the rating panel. Raising a panel stops game time and
 * no_btn gives it back, with a flag keeping the two matched.
 */
#include "progression/pop_up_script.h"

#include "platform/animator.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "progression/web_address.h"
#include "state/preferences.h"

namespace game {

void PopUpScript::Start() {
  if (scene().buildIndex() != kStartPosition) return;
  if (Preferences::privacy_policy_scene == 0) {
    if (privacy_policy) privacy_policy->SetActive(true);
    if (auto* animator = GetComponent<engine::Animator>()) animator->enabled = true;
    if (particles) particles->Play();
  } else {
    engine::Runtime::current()->LoadScene(kMenuPosition);
  }
}

void PopUpScript::Update() {
  if (!scene().GetKeyDown(engine::Key::Back)) return;
  const int position = scene().buildIndex();
  if (position == kStartPosition || position == kMenuPosition) return;
  if (anim_sound) anim_sound->Play();
  const engine::Ref<engine::GameObject>& panel = position == kExitPosition ? exit_game : rate_game;
  if (panel) panel->SetActive(true);
  hold_game_time();
  pop_in();
}

void PopUpScript::hold_game_time() {
  engine::Runtime* runtime = engine::Runtime::current();
  // The back key can be pressed again while a panel is up. Without this test the second press
  // would save the 0 set below as the scale to return to, and closing the panel would leave the
  // game frozen.
  if (holding_time_ || !runtime) return;
  holding_time_ = true;
  held_time_scale_ = runtime->timeScale;
  runtime->timeScale = 0;
}

void PopUpScript::release_game_time() {
  engine::Runtime* runtime = engine::Runtime::current();
  if (!holding_time_ || !runtime) return;
  holding_time_ = false;
  runtime->timeScale = held_time_scale_;
}

// Restarts the pop-in from its first frame.
void PopUpScript::pop_in() {
  if (auto* animator = GetComponent<engine::Animator>()) {
    animator->Rebind();
    animator->enabled = true;
  } else {
    // With no animator to play, nothing else here would undo the zero scale that no_btn leaves, so
    // the root is put back to full size directly.
    transform().setLocalScale({1, 1, 1});
  }
  if (particles) particles->Play();
}

void PopUpScript::play_click() const {
  if (click_sound) click_sound->Play();
}

void PopUpScript::accept_btn_fun() {
  play_click();
  // Stored before the load: Start compares this value with 0, so the next visit to the start scene
  // skips the notice.
  Preferences::privacy_policy_scene = 1;
  engine::Runtime::current()->LoadScene(kMenuPosition);
}

void PopUpScript::rate_btn_fun() {
  play_click();
  open_web_address(Android_Rate_us_link);
}

void PopUpScript::more_btn_fun() {
  play_click();
  open_web_address(Android_MoreGame_link);
}

void PopUpScript::privacy_btn_fun() {
  play_click();
  open_web_address(Android_Privacy_policy_link);
}

void PopUpScript::exit_game_btn_fun() {
  play_click();
  engine::Runtime::current()->Quit(0);
}

void PopUpScript::later_btn_fun() {
  play_click();
  engine::Runtime::current()->LoadScene(kExitPosition);
}

void PopUpScript::no_btn() {
  play_click();
  if (auto* animator = GetComponent<engine::Animator>()) {
    animator->enabled = false;
    animator->Rebind();
  }
  // Zero width and height hide the root together with the panels under it; pop_in brings it back.
  transform().setLocalScale({0, 0, 1});
  if (exit_game) exit_game->SetActive(false);
  release_game_time();
}

void PopUpScript::stop_animator() {
  if (auto* animator = GetComponent<engine::Animator>()) animator->enabled = false;
}

void PopUpScript::In_House_Advertisement(int n) {
  play_click();
  // Adverts count from 1: with three links, 1 to 3 are accepted and 3 opens index 2. The size is
  // cast to int so that a negative n is not compared as a huge unsigned number.
  if (n < 1 || n > static_cast<int>(In_House_Game_links.size())) {
    engine::log_warn("in-house advert {} does not exist (there are {})", n, In_House_Game_links.size());
    return;
  }
  open_web_address(In_House_Game_links[static_cast<std::size_t>(n - 1)]);
}

}  // namespace game
