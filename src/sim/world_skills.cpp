#include "sim/world_skills.h"

#include <array>
#include <string_view>

#include "sim/world1_skills.h"
#include "sim/world2_skills.h"
#include "sim/world3_skills.h"
#include "worlds/world_facts.h"

namespace game::sim {

namespace {

struct SkillSet {
  std::string_view name;  // as the world's facts name it
  std::unique_ptr<WorldSkills> (*make)(const PaceProfile& pace);
};

constexpr std::array<SkillSet, 3> kSkillSets{{
    {"world1", [](const PaceProfile& pace) -> std::unique_ptr<WorldSkills> {
       return std::make_unique<World1Skills>(pace.plans_ahead);
     }},
    {"world2", [](const PaceProfile& pace) -> std::unique_ptr<WorldSkills> {
       return std::make_unique<World2Skills>(pace.plans_ahead);
     }},
    {"world3", [](const PaceProfile& pace) -> std::unique_ptr<WorldSkills> {
       return std::make_unique<World3Skills>(pace.plans_ahead);
     }},
}};

}  // namespace

std::unique_ptr<WorldSkills> make_world_skills(int table, const PaceProfile& pace) {
  const WorldFacts* world = world_facts(table);
  if (!world || !world->bot_skills) return nullptr;
  for (const SkillSet& set : kSkillSets)
    if (set.name == world->bot_skills) return set.make(pace);
  return nullptr;
}

}  // namespace game::sim
