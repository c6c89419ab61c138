#pragma once
// The scenes and loading-screen numbers that belong to each world, by table index.
namespace game {

struct WorldScenes {
  const char* level_scene;
  const char* upgrade_scene;
  const char* level_map;
  int replay_loading_number;  // loading-screen number of a replay that goes through the advert
  int next_loading_number;    // the same for the next button
  int level_count;
};

// The scenes of a world (0, 1, 2), or nullptr for any other index.
const WorldScenes* world_scenes(int table);

}  // namespace game
