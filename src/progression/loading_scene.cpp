/*
 * Fills a bar over time, asks for an advert on the way if the route wants one, and then loads the
 * scene that SceneNumber stands for. Numbers are resolved by searching the routes of the
 * registered worlds, apart from one reserved for the main menu. Start resets the bar and both
 * one-shot flags, which Update uses to make the advert request and the departure happen once each.
 */
#include "progression/loading_scene.h"

#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "progression/ad_requests.h"
#include "worlds/world_facts.h"

namespace game {
namespace {

// The one number that leads to no world's scene.
constexpr int kMainMenuNumber = 5;
constexpr const char* kMainMenu = "MainMenu";

const char* scene_of(const WorldFacts& world, LoadingRoute::To to) {
  switch (to) {
    case LoadingRoute::To::Upgrade: return world.upgrade_scene;
    case LoadingRoute::To::Map: return world.level_map;
    case LoadingRoute::To::Level: return world.level_scene;
  }
  return nullptr;
}

// The registered world whose route `number` is, with the route.
std::pair<const WorldFacts*, const LoadingRoute*> route_of(int number) {
  // The first match wins, so a route number has to be unique across all worlds to reach the right
  // scene.
  for (const WorldFacts* world : all_worlds())
    for (const LoadingRoute& route : world->loading.routes)
      if (route.number == number) return {world, &route};
  return {nullptr, nullptr};
}

constexpr float kCameraAspect = 1.5f;

}  // namespace

const char* LoadingScene::scene_for_number(int number) {
  if (number == kMainMenuNumber) return kMainMenu;
  const auto [world, route] = route_of(number);
  return world ? scene_of(*world, route->to) : nullptr;
}

bool LoadingScene::requests_interstitial(int number) {
  // The main menu has no route entry to carry an advert flag, so it is answered here.
  if (number == kMainMenuNumber) return true;
  const auto [world, route] = route_of(number);
  return world && route->advert;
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
  // Returning here keeps the random pick from being made over an empty range.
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
    // At the starting LoadingTime of 0.2 the bar gains 0.3 per second, so it is full after about
    // 3.3 seconds and reaches the advert mark after about 2.7.
    const float step = LoadingTime * static_cast<float>(scene().deltaTime()) * kFillFactor;
    LoadingBar->fillAmount = std::min(1.0f, fill + step);
    if (LoadingBar->fillAmount * 100 >= kAdvertPercent && !interstitialLoaded && requests_interstitial(SceneNumber)) {
      // The bar stays above the mark on later frames, so without this flag each of them would ask
      // again.
      interstitialLoaded = true;
      AdRequests::request_interstitial("loading screen");
    }
  } else if (!barFilled) {
    // The frame that fills the bar does not leave yet; the next one does, so 100 is written to the
    // text first.
    barFilled = true;
    goToNextScene();
  }
  if (percentageText) percentageText->text = std::to_string(std::lround(LoadingBar->fillAmount * 100));
}

void LoadingScene::goToNextScene() {
  const char* next = scene_for_number(SceneNumber);
  if (!next) {
    // An unknown number is logged and sent to the fallback, so the player is not left on a full
    // bar.
    engine::log_warn("loading screen: scene number {} leads nowhere; going to {}", SceneNumber, kFallbackScene);
    next = kFallbackScene;
  }
  engine::Runtime* runtime = engine::Runtime::current();
  if (!runtime->LoadScene(next)) runtime->LoadScene(kFallbackScene);  // a scene missing from this build
}

}  // namespace game
