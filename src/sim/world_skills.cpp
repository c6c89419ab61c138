#include "sim/world_skills.h"

#include "sim/world1_skills.h"

namespace game::sim {

std::unique_ptr<WorldSkills> make_world_skills(int table, const PaceProfile& pace) {
  switch (table) {
    case 0:
      return std::make_unique<World1Skills>(pace.plans_ahead);
    default:
      return nullptr;  // worlds 2 and 3 get their skill modules here
  }
}

}  // namespace game::sim
