#pragma once
// What a simulated player knows how to do in one world's kitchen. The bot asks the skills of
// the world being played for what is worth doing now; each world's skills live in their own
// module beside this interface.
#include <memory>
#include <vector>

#include "sim/bot_action.h"
#include "sim/driver.h"
#include "sim/pace_profile.h"

namespace game::sim {

class WorldSkills {
 public:
  virtual ~WorldSkills() = default;
  // Actions worth doing now, most pressing first, from what a player sees on screen.
  virtual void plan(Driver& driver, std::vector<BotAction>& actions) = 0;
};

// The skills for world `table` played at `pace`, as its registration makes them
// (`sim/world_registry.h`), or nullptr when the bot has none for it yet.
std::unique_ptr<WorldSkills> make_world_skills(int table, const PaceProfile& pace);

}  // namespace game::sim
