/*
 * Fetches the one GameManager_old held by the current runtime.
 */
#include "state/game_manager_old.h"

#include "platform/runtime.h"

namespace game {

GameManager_old& GameManager_old::Instance() { return engine::Runtime::current()->global<GameManager_old>(); }

}  // namespace game
