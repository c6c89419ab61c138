#pragma once
// The loading screen between scenes. Callers set `SceneNumber` just before they open
// "LoadingScene"; the number says where the screen goes when its bar is full.
#include "platform/component.h"

namespace game {

class LoadingScene : public engine::Component {
 public:
  ENGINE_COMPONENT(LoadingScene)
  static inline int SceneNumber = 0;

  // The scene a number leads to, or nullptr for a number no caller sets.
  static const char* scene_for_number(int number);
  // Loads the scene of the current SceneNumber.
  void goToNextScene();
};

}  // namespace game
