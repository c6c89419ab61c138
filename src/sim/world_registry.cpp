/*
 * Keeps the list of world bots, in which a world's table number is also its index. The three
 * built-in worlds are there from the start, and register_world appends others after checking that
 * the numbers line up. world_bot looks a world up by that index.
 */
#include "sim/world_registry.h"

#include <stdexcept>
#include <string>

#include "sim/world1_skills.h"
#include "sim/world2_skills.h"
#include "sim/world3_skills.h"

namespace game::sim {
namespace {

// Gives each skills class a plain function with the signature WorldBot::make_skills expects; of
// the pace, only plans_ahead is passed on.
template <class Skills>
std::unique_ptr<WorldSkills> make(const PaceProfile& pace) {
  return std::make_unique<Skills>(pace.plans_ahead);
}

constexpr WorldBot kWorld1{0, &make<World1Skills>, nullptr, nullptr, &world1_card_benefits};
constexpr WorldBot kWorld2{1, &make<World2Skills>, &pizza_kitchen_invariants, &pizza_kitchen_checks_its_own,
                           &world2_card_benefits};
constexpr WorldBot kWorld3{2, &make<World3Skills>, &breakfast_kitchen_invariants, nullptr, &world3_card_benefits};

// The list is built on first use, so it is ready even for a call made during static
// initialisation. It stores pointers, so a registered bot must outlive it.
std::vector<const WorldBot*>& registry() {
  static std::vector<const WorldBot*> bots{&kWorld1, &kWorld2, &kWorld3};
  return bots;
}

}  // namespace

const WorldBot* world_bot(int table) {
  const auto& bots = registry();
  if (table < 0 || table >= static_cast<int>(bots.size())) return nullptr;
  return bots[static_cast<std::size_t>(table)];
}

const std::vector<const WorldBot*>& all_world_bots() { return registry(); }

void register_world(const WorldRegistration& world) {
  const int table = world.facts.table;
  if (world.scenes.table != table || world.bot.table != table)
    throw std::logic_error("world registration: the facts, scenes and bot of world " + std::to_string(table + 1) +
                           " name different tables");
  // With three worlds listed, only table 3 fits; a gap or a repeat would break the lookup by
  // index. Both checks come before the first change, so a mismatch they catch adds nothing.
  if (static_cast<int>(registry().size()) != table)
    throw std::logic_error("world registration: the bot of table " + std::to_string(table) + " comes after " +
                           std::to_string(registry().size()) + " others");
  add_world(world.facts);
  add_world_scenes(world.scenes);
  registry().push_back(&world.bot);
}

}  // namespace game::sim
