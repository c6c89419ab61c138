#include "progression/loading_scene.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/camera.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "progression/ad_requests.h"

namespace game {
namespace {

constexpr std::array<const char*, 12> kSceneOfNumber = {
    "UpgradeScene", "LevelMap",     "GamePlay",       "UpgradeScene", "LevelMap",   "MainMenu",
    "GamePlay",     "T2UpgradeScene", "T2LevelMap", "PizzaTable",   "Table3",     "T3UpgradeScene"};

constexpr std::array<int, 7> kNumbersWithAdvert = {1, 3, 4, 5, 6, 8, 9};

constexpr float kCameraAspect = 1.5f;

}  // namespace

const char* LoadingScene::scene_for_number(int number) {
  if (number < 0 || number >= static_cast<int>(kSceneOfNumber.size())) return nullptr;
  return kSceneOfNumber[static_cast<std::size_t>(number)];
}

bool LoadingScene::requests_interstitial(int number) {
  return std::find(kNumbersWithAdvert.begin(), kNumbersWithAdvert.end(), number) != kNumbersWithAdvert.end();
}

void LoadingScene::Start() {
  if (engine::Camera* camera = scene().mainCamera()) camera->aspect = kCameraAspect;
  show_random_tip();
  if (LoadingBar) LoadingBar->fillAmount = 0;
  barFilled = false;
  LoadingTime = 0.2f;
  interstitialLoaded = false;
}

void LoadingScene::show_random_tip() {
  if (tip_strings.empty()) {
    engine::log_warn("loading screen: no tips set in the scene");
    return;
  }
  const int pick = engine::services().random->Range(0, static_cast<int>(tip_strings.size()));
  if (tip_text) tip_text->text = tip_strings[static_cast<std::size_t>(pick)];
}

void LoadingScene::Update() {
  if (!LoadingBar) return;
  const float fill = LoadingBar->fillAmount;
  if (fill < 1.0f) {
    const float step = LoadingTime * static_cast<float>(scene().deltaTime()) * kFillFactor;
    LoadingBar->fillAmount = std::min(1.0f, fill + step);
    if (LoadingBar->fillAmount * 100 >= kAdvertPercent && !interstitialLoaded && requests_interstitial(SceneNumber)) {
      interstitialLoaded = true;
      AdRequests::request_interstitial("loading screen");
    }
  } else if (!barFilled) {
    barFilled = true;
    goToNextScene();
  }
  if (percentageText) percentageText->text = std::to_string(std::lround(LoadingBar->fillAmount * 100));
}

void LoadingScene::goToNextScene() {
  const char* next = scene_for_number(SceneNumber);
  if (!next) {
    engine::log_warn("loading screen: scene number {} leads nowhere; going to {}", SceneNumber, kFallbackScene);
    next = kFallbackScene;
  }
  engine::Runtime* runtime = engine::Runtime::current();
  if (!runtime->LoadScene(next)) runtime->LoadScene(kFallbackScene);  // a scene missing from this build
}

}  // namespace game
