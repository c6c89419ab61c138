#pragma once
// The level scene's named sound sources for kitchen and level events.
#include "platform/audio_source.h"
#include "platform/component.h"

namespace game {

class SoundsManager : public engine::Component {
 public:
  ENGINE_COMPONENT(SoundsManager)
  engine::Ref<engine::AudioSource> alert, trash, pour, cooking, drop, level_complete, level_failed,
      item_ready, bell_sound, clock_tiking, dialogue_box, upgrade_sound;
  // Food on a stove is about to burn (the stove shows its warning mark as it plays).
  engine::Ref<engine::AudioSource> burn_warning;

  // The one in the current scene, or nullptr.
  static SoundsManager* find();

  void Alert_Sound();
  void Trash_Sound();
  void Pour_Sound();
  void Cooking_Sound();
  void Drop_Sound();
  void LevelComplete_Sound();
  void LevelFailed_Sound();

  // Plays or stops a source that may be missing.
  static void play(const engine::Ref<engine::AudioSource>& source);
  static void stop(const engine::Ref<engine::AudioSource>& source);
};

// Marks the background-music object to survive every later scene load.
class BgSoundScript : public engine::Component {
 public:
  ENGINE_COMPONENT(BgSoundScript)
  void Start() override;
};

}  // namespace game
