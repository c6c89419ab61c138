#pragma once
// The world-3 level map ("T3LevelMap").
#include "progression/level_map_manager.h"

namespace game {

class T3LevelManager : public LevelMapManager {
 public:
  ENGINE_COMPONENT(T3LevelManager)
  T3LevelManager() : LevelMapManager(2) {}
};

}  // namespace game
