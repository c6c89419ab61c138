/*
 * Writes the fixed table index into the shared manager on waking.
 */
#include "progression/temp.h"

#include "state/game_manager_old.h"

namespace game {

void temp::Awake() { GameManager_old::Instance().current_table = kTable; }

}  // namespace game
