/*
 * Holds the named checks of a run and puts together the set that fits a scene. `invariants_for`
 * joins the scene's own checks with those of the level, the kitchen and each registered world, and
 * `check` then runs them in that order on a frame. Checks may keep memory in their closures, so a
 * set belongs to the scene it was made for.
 */
#include "sim/invariants.h"

#include <algorithm>
#include <memory>

#include <spdlog/fmt/fmt.h>

#include "sim/world_registry.h"

namespace game::sim {

void InvariantSet::add(std::string name, InvariantCheck check) {
  invariants_.push_back({std::move(name), std::move(check)});
}

void InvariantSet::add_all(std::vector<Invariant> invariants) {
  for (auto& invariant : invariants) invariants_.push_back(std::move(invariant));
}

bool InvariantSet::remove(const std::vector<std::string>& names) {
  bool all_known = true;
  for (const std::string& name : names) {
    // One entry goes per name given; a second check of the same name would stay. An unknown name
    // does not stop the rest from being removed.
    auto it = std::find_if(invariants_.begin(), invariants_.end(), [&](const Invariant& i) { return i.name == name; });
    if (it == invariants_.end()) {
      all_known = false;
      continue;
    }
    invariants_.erase(it);
  }
  return all_known;
}

std::optional<InvariantFailure> InvariantSet::check(const FrameView& view) const {
  for (const auto& invariant : invariants_) {
    // Stops at the first failure, so checks later in the list do not see this frame.
    if (auto problem = invariant.check(view)) return InvariantFailure{invariant.name, *problem, view.frame};
  }
  return std::nullopt;
}

namespace {

// Copies that nobody takes are destroyed, so a scene that keeps playing stays near the size
// it had when it started. The margin covers everything a full kitchen holds at once.
constexpr std::size_t kObjectMargin = 250;

Invariant object_count_bounded(const engine::Scene& scene) {
  // The bound is fixed when the set is made: a scene that has 100 objects then may hold up to 100
  // * 2 + 250 = 450.
  const std::size_t limit = std::max<std::size_t>(scene.object_count(), 1) * 2 + kObjectMargin;
  return {kObjectCountBounded, [limit](const FrameView& view) -> std::optional<std::string> {
            const std::size_t count = view.scene.object_count();
            if (count <= limit) return std::nullopt;
            return fmt::format("{} objects in scene \"{}\", more than the bound {}", count,
                               view.scene.name(), limit);
          }};
}

}  // namespace

std::vector<Invariant> scene_invariants(const engine::Scene& scene) { return {object_count_bounded(scene)}; }

std::vector<std::string> all_invariant_names() {
  std::vector<std::string> names{kObjectCountBounded, kCoinLedgerHolds};
  for (const auto& i : level_invariants()) names.push_back(i.name);
  for (const auto& i : kitchen_invariants()) names.push_back(i.name);
  for (const WorldBot* world : all_world_bots())
    if (world->invariants)
      for (const auto& i : world->invariants()) names.push_back(i.name);
  return names;
}

// The coin ledger is listed by `all_invariant_names` but not added here, as its memory has to last
// across scenes.
InvariantSet invariants_for(const engine::Scene& scene) {
  InvariantSet set;
  set.add_all(scene_invariants(scene));
  set.add_all(level_invariants());
  set.add_all(kitchen_invariants());
  for (const WorldBot* world : all_world_bots())
    if (world->invariants) set.add_all(world->invariants());
  return set;
}

}  // namespace game::sim
