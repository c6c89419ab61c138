/*
 * Creates the skills for a table through its registry entry, giving nullptr for an unknown table.
 */
#include "sim/world_skills.h"

#include "sim/world_registry.h"

namespace game::sim {

std::unique_ptr<WorldSkills> make_world_skills(int table, const PaceProfile& pace) {
  const WorldBot* bot = world_bot(table);
  if (!bot || !bot->make_skills) return nullptr;
  return bot->make_skills(pace);
}

}  // namespace game::sim
