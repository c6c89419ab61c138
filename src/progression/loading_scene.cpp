/*
 * Turns the static SceneNumber into a scene name through a fixed table and loads that scene.
 */
#include "progression/loading_scene.h"

#include <array>

#include "platform/log.h"
#include "platform/runtime.h"

namespace game {
namespace {

// The position is the number callers set, so entries cannot be reordered; repeats are valid, as 2
// and 6 both lead to "GamePlay".
constexpr std::array<const char*, 12> kSceneOfNumber = {
    "UpgradeScene", "LevelMap",     "GamePlay",       "UpgradeScene", "LevelMap",   "MainMenu",
    "GamePlay",     "T2UpgradeScene", "T2LevelMap", "PizzaTable",   "Table3",     "T3UpgradeScene"};

}  // namespace

const char* LoadingScene::scene_for_number(int number) {
  if (number < 0 || number >= static_cast<int>(kSceneOfNumber.size())) return nullptr;
  return kSceneOfNumber[static_cast<std::size_t>(number)];
}

void LoadingScene::goToNextScene() {
  // Numbers outside 0..11, such as 12, give null and leave the loading screen open.
  const char* next = scene_for_number(SceneNumber);
  if (!next) {
    engine::log_debug("loading screen: scene number {} leads nowhere", SceneNumber);
    return;
  }
  engine::Runtime::current()->LoadScene(next);
}

}  // namespace game
