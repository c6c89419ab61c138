#include "scenes/world_scenes.h"

#include <stdexcept>
#include <string>

#include "scenes/world1_kitchen.h"
#include "scenes/world2_kitchen.h"
#include "scenes/world3_kitchen.h"
#include "worlds/world_facts.h"

namespace game {
namespace {

std::vector<const WorldScenes*>& registry() {
  static std::vector<const WorldScenes*> worlds{&world1_scenes(), &world2_scenes(), &world3_scenes()};
  return worlds;
}

}  // namespace

const WorldScenes* world_scenes(int table) {
  const auto& worlds = registry();
  if (table < 0 || table >= static_cast<int>(worlds.size())) return nullptr;
  return worlds[static_cast<std::size_t>(table)];
}

const std::vector<const WorldScenes*>& all_world_scenes() { return registry(); }

void add_world_scenes(const WorldScenes& scenes) {
  const int next = static_cast<int>(registry().size());
  if (scenes.table != next || !world_facts(next))
    throw std::logic_error("world scenes registration: table " + std::to_string(scenes.table) +
                           " given, the next world with facts and no scenes is " + std::to_string(next));
  if (!scenes.map_controller.attach) throw std::logic_error("world scenes registration: no map controller");
  registry().push_back(&scenes);
}

}  // namespace game
