#pragma once
// Which world is being played and where the upgrade screen returns to; kept for the whole
// run (one per runtime).
#include <string>

namespace game {

class GameManager_old {
 public:
  static GameManager_old& Instance();

  int current_table = 0;  // 0, 1, 2 = world 1, 2, 3
  std::string scene_name = "LevelMap";
  bool shop_open = false;
  bool is_gems_shop = false;
};

}  // namespace game
