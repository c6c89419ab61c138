#pragma once
// How fast and how well a simulated player acts: the three human pace profiles.
#include <optional>
#include <string_view>
#include <vector>

namespace game::sim {

enum class Pace { Expert, Casual, Idle };

struct PaceProfile {
  Pace pace;
  const char* name;
  double actions_per_second;  // sustained rate, the action's own frames included
  double reaction_seconds;    // from seeing something to acting on it
  double reaction_jitter;     // reaction varies by up to this much either way
  double waste_chance;        // share of action slots spent on a pointless tap
  bool collects_only;         // the idle player only taps coin piles
  bool plans_ahead;           // keeps plates and burners stocked before anyone orders
};

const PaceProfile& pace_profile(Pace pace);
std::optional<Pace> parse_pace(std::string_view name);
// Expert, casual, idle: the order a full check runs them in.
const std::vector<Pace>& all_paces();

}  // namespace game::sim
