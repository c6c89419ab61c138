#pragma once
// The world-2 level map ("T2LevelMap").
#include "progression/level_map_manager.h"

namespace game {

class T2LevelManager : public LevelMapManager {
 public:
  ENGINE_COMPONENT(T2LevelManager)
  T2LevelManager() : LevelMapManager(1) {}
};

}  // namespace game
