/*
 * Ends a level by cancelling its tweens, choosing between a direct load and the loading screen,
 * and keeping the one counter that makes this choice for home, replay and next alike.
 */
#include "level/level_exit.h"

#include "worlds/world_facts.h"

#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "progression/loading_scene.h"
#include "progression/web_address.h"
#include "state/preferences.h"

namespace game {

void LevelExit::stop_level_motion(bool restore_time_scale) {
  engine::Runtime* runtime = engine::Runtime::current();
  if (runtime->scene()) runtime->scene()->tweens().cancel_all();
  if (restore_time_scale) runtime->timeScale = 1.0;
}

void LevelExit::go(const char* scene, bool via_loading, int loading_number) {
  engine::Runtime* runtime = engine::Runtime::current();
  // kDirect skips the loading screen even on the turn the counter picked.
  if (!via_loading || loading_number == WorldLoading::kDirect) {
    runtime->LoadScene(scene);
    return;
  }
  LoadingScene::SceneNumber = loading_number;
  runtime->LoadScene("LoadingScene");
}

bool LevelExit::count_home_or_replay() {
  Preferences::AdsCounter += 1;
  // From 0, two calls give 1 and 2 and return false; the third reaches 3, resets the counter and
  // returns true.
  if (Preferences::AdsCounter != 3) return false;
  Preferences::AdsCounter = 0;
  return true;
}

bool LevelExit::count_next() {
  Preferences::AdsCounter += 1;
  if (Preferences::AdsCounter <= 2) return false;
  Preferences::AdsCounter = 0;
  return true;
}

void LevelExit::open_store_page() { open_web_address(web_addresses().rate_us); }

}  // namespace game
