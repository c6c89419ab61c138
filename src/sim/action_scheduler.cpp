/*
 * Decides when a simulated player may act and what it has noticed. A caller waits for ready,
 * offers what is in view to noticed between begin_pass and end_pass, and reports the action to
 * acted. Spread, delays and waste share one generator, so call order shapes the run.
 */
#include "sim/action_scheduler.h"

#include <algorithm>

namespace game::sim {

ActionScheduler::ActionScheduler(const PaceProfile& profile, std::uint64_t seed)
    : profile_(&profile), rng_(seed ^ 0x9e3779b97f4a7c15ULL) {}

double ActionScheduler::uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_); }

void ActionScheduler::acted(double started, double ended) {
  // Spread the gap by +-20 % so actions do not fall on a fixed beat.
  const double gap = (1.0 / profile_->actions_per_second) * (0.8 + 0.4 * uniform());
  // At 2 actions per second the gap is 0.4 to 0.6 s, counted from the start; a longer action ends
  // it later.
  next_free_ = std::max(started + gap, ended);
}

void ActionScheduler::begin_pass() { ++pass_; }

bool ActionScheduler::noticed(const SightKey& key, double now) {
  auto [it, fresh] = seen_.try_emplace(key, Sighting{now, 0, pass_});
  if (fresh) {
    const double spread = profile_->reaction_jitter * (2 * uniform() - 1);
    it->second.delay = std::max(0.0, profile_->reaction_seconds + spread);
  }
  it->second.pass = pass_;
  return now - it->second.first_seen + 1e-9 >= it->second.delay;
}

void ActionScheduler::end_pass() {
  // A key missing for one pass gets a new delay when it returns.
  std::erase_if(seen_, [this](const auto& entry) { return entry.second.pass != pass_; });
}

bool ActionScheduler::waste_slot() { return profile_->waste_chance > 0 && uniform() < profile_->waste_chance; }

}  // namespace game::sim
