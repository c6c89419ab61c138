/*
 * Finds the scene's sound manager and plays its sources, with each event method passing its own
 * source to the null-tolerant play, so an unassigned sound stays silent. The background-music
 * component keeps its object alive across scene loads.
 */
#include "presentation/sounds_manager.h"

#include "platform/runtime.h"
#include "platform/scene.h"

namespace game {

// Searches anew on each call, so no pointer is cached across a scene change.
SoundsManager* SoundsManager::find() {
  engine::Runtime* runtime = engine::Runtime::current();
  if (!runtime || !runtime->scene()) return nullptr;
  return runtime->scene()->FindObjectOfType<SoundsManager>(true);
}

void SoundsManager::play(const engine::Ref<engine::AudioSource>& source) {
  if (source) source->Play();
}

void SoundsManager::stop(const engine::Ref<engine::AudioSource>& source) {
  if (source) source->Stop();
}

void SoundsManager::Alert_Sound() { play(alert); }
void SoundsManager::Trash_Sound() { play(trash); }
void SoundsManager::Pour_Sound() { play(pour); }
void SoundsManager::Cooking_Sound() { play(cooking); }
void SoundsManager::Drop_Sound() { play(drop); }
void SoundsManager::LevelComplete_Sound() { play(level_complete); }
void SoundsManager::LevelFailed_Sound() { play(level_failed); }

void BgSoundScript::Start() { scene().DontDestroyOnLoad(gameObject()); }

}  // namespace game
