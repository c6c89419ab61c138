#pragma once
// When a simulated player may act: a human rate with some spread, a reaction delay before
// anything newly seen is acted on, and (for a casual player) the odd wasted slot. Seeded, so
// a run repeats exactly.
#include <compare>
#include <cstdint>
#include <map>
#include <random>

#include "sim/pace_profile.h"

namespace game::sim {

// What the player may notice: a kind of action and the objects it is done with, by their
// serials (engine::GameObject::serial).
struct SightKey {
  std::uint64_t what = 0, onto = 0;
  int kind = 0;
  auto operator<=>(const SightKey&) const = default;
};

class ActionScheduler {
 public:
  ActionScheduler(const PaceProfile& profile, std::uint64_t seed);

  const PaceProfile& profile() const { return *profile_; }
  // The player's hands are free again at this game time.
  double next_free() const { return next_free_; }
  bool ready(double now) const { return now + 1e-9 >= next_free_; }
  // An action started at `started` and ended at `ended`: the next one waits for the pace.
  void acted(double started, double ended);

  // Marks the start of a planning pass: keys not seen again in it are forgotten.
  void begin_pass();
  // True once `key` has been in view for the player's reaction time.
  bool noticed(const SightKey& key, double now);
  // Forgets what was not seen in the last pass.
  void end_pass();

  // Whether the slot about to be used is wasted (casual players only).
  bool waste_slot();
  // A number in [0, 1) from the same seeded source, for choosing a wasted tap's spot.
  double uniform();

 private:
  struct Sighting {
    double first_seen;
    double delay;
    std::uint64_t pass;
  };

  const PaceProfile* profile_;
  std::mt19937_64 rng_;
  double next_free_ = 0;
  std::uint64_t pass_ = 0;
  std::map<SightKey, Sighting> seen_;
};

}  // namespace game::sim
