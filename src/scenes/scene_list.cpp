#include "scenes/scene_list.h"

#include "scenes/gameplay_scene.h"

namespace game {

void register_scenes(engine::SceneRegistry& registry) {
  registry.add("GamePlay", build_gameplay_scene);
}

}  // namespace game
