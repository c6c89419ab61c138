/*
 * Keeps one handler alive across scene loads and has it count played seconds up to an hour, then
 * stores that as a marker.
 */
#include "rewards/achievment_and_mission_handler.h"

#include "platform/runtime.h"
#include "platform/scene.h"

namespace game {

void AchievmentAndMissionHandler::Awake() {
  if (instance && instance != this) {
    scene().Destroy(gameObject());  // one per run
    return;
  }
  instance = this;
  scene().DontDestroyOnLoad(gameObject());
  StartCoroutine(count_play_hour());
}

void AchievmentAndMissionHandler::OnDestroy() {
  // A duplicate being destroyed fails this test, so the surviving instance's pointer stays set.
  if (instance == this) instance = nullptr;
}

engine::Routine AchievmentAndMissionHandler::count_play_hour() {
  constexpr int kHour = 3600;
  if (engine::services().prefs->GetInt(GameConstants::PlayAnHour, 0) == kHour) {
    currentTimeSpane = kHour;
    co_return;
  }
  while (currentTimeSpane < kHour) {
    co_await engine::wait(1.0);
    currentTimeSpane += 1;
  }
  // Only the full hour is saved; a shorter count ends with the run.
  engine::services().prefs->SetInt(GameConstants::PlayAnHour, kHour);
}

}  // namespace game
