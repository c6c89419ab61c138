#include "support/final_scene.h"

#include "platform/audio_source.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace game {

bool FinalScene::AddMask(float x, float y) {
  if (!scene_ || !inside(x, y)) return false;
  engine::GameObject* mask = scene_->Find(kMaskName, true);
  engine::GameObject* sound = scene_->Find(kSoundName, true);
  engine::AudioSource* eating = sound ? sound->GetComponent<engine::AudioSource>() : nullptr;
  if (!mask || !eating) {
    // A scene without its mark or its sound takes no bite rather than half of one.
    engine::log_warn("bite: the scene has no \"{}\" object or no \"{}\" sound; no bite", kMaskName, kSoundName);
    return false;
  }
  eating->Play();
  engine::GameObject& mark = scene_->Instantiate(*mask, engine::Vec3{x, y, 0});
  mark.transform().setEulerAngles({0, 0, 0});
  mark.SetActive(true);
  return true;
}

}  // namespace game
