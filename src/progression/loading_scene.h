#pragma once
// The loading screen between scenes. Callers set `SceneNumber` just before they open
// "LoadingScene"; the number says where the screen goes when its bar is full, and whether
// it asks for an interstitial advert on the way.
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/image.h"
#include "platform/text.h"

namespace game {

class LoadingScene : public engine::Component {
 public:
  ENGINE_COMPONENT(LoadingScene)
  static inline int SceneNumber = 0;

  engine::Ref<engine::Image> LoadingBar;
  float LoadingTime = 0.2f;
  bool barFilled = false;
  engine::Ref<engine::Text> percentageText;
  bool interstitialLoaded = false;
  engine::Ref<engine::Text> tip_text;
  std::vector<std::string> tip_strings;

  // The fill rate is LoadingTime times this, per second.
  static constexpr float kFillFactor = 1.5f;
  static constexpr float kAdvertPercent = 80;
  // Where a number no caller should set leads instead of nowhere.
  static constexpr const char* kFallbackScene = "MainMenu";

  // The scene a number leads to, or nullptr for a number the screen does not know.
  static const char* scene_for_number(int number);
  // Whether the screen asks for an interstitial on its way to that number's scene.
  static bool requests_interstitial(int number);

  void Start() override;
  void Update() override;
  // Loads the scene of the current SceneNumber.
  void goToNextScene();

 private:
  void show_random_tip();
};

}  // namespace game
