#pragma once
// The game's invariants, checked after every frame of a monkey run: a list of small named
// checks, each a function over the scene that says what is wrong or nothing. Checks that
// need memory (counts, ledgers, "at most once") keep it in their closure; a new set is made
// for every scene so that memory never crosses a scene change.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/game_object.h"
#include "platform/scene.h"

namespace game::sim {

// What a check sees after one frame.
struct FrameView {
  const engine::Scene& scene;
  std::uint64_t frame = 0;                   // frames since the run began
  const engine::GameObject* pressed = nullptr;  // the button the monkey released this frame, if any
};

using InvariantCheck = std::function<std::optional<std::string>(const FrameView&)>;

struct Invariant {
  std::string name;
  InvariantCheck check;
};

struct InvariantFailure {
  std::string invariant;
  std::string detail;
  std::uint64_t frame = 0;
};

inline constexpr const char* kTipsWithinEarnings = "tips never above the level earnings";
inline constexpr const char* kObjectCountBounded = "object count stays bounded";
inline constexpr const char* kCoinLedgerHolds = "saved coins and gems change only by the game's rules";

class InvariantSet {
 public:
  void add(std::string name, InvariantCheck check);
  void add_all(std::vector<Invariant> invariants);
  // Drops the named checks (a fault known and tracked elsewhere); false if one is unknown.
  bool remove(const std::vector<std::string>& names);
  // Runs every check; the first that fails is returned.
  std::optional<InvariantFailure> check(const FrameView& view) const;
  const std::vector<Invariant>& invariants() const { return invariants_; }

 private:
  std::vector<Invariant> invariants_;
};

// The checks of every scene, and the ones of the scenes that have the parts they read
// (a check over parts a scene lacks passes).
std::vector<Invariant> scene_invariants(const engine::Scene& scene);
std::vector<Invariant> level_invariants();
std::vector<Invariant> kitchen_invariants();
// The worlds' own checks, which their registrations name (`sim/world_registry.h`).
std::vector<Invariant> pizza_kitchen_invariants();
// An oven holds a pizza, not a cooking item, and a pizza is worth its base as well as what
// lies on it: the pizza kitchen's own checks look at those, the shared kitchen's pass over them.
bool pizza_kitchen_checks_its_own(const engine::Component& part);
std::vector<Invariant> breakfast_kitchen_invariants();
// The names of every invariant, the saved-coins ledger's included.
std::vector<std::string> all_invariant_names();
// Every invariant that applies to `scene`, with fresh memory.
InvariantSet invariants_for(const engine::Scene& scene);

}  // namespace game::sim
