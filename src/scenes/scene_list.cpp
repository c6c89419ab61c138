#include "scenes/scene_list.h"

namespace game {

void register_scenes(engine::SceneRegistry& registry) {
  (void)registry;
}

}  // namespace game
