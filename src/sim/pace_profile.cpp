/*
 * Holds the fixed table of player paces and looks profiles up by enum value or by exact,
 * case-sensitive name.
 */
#include "sim/pace_profile.h"

#include <array>

namespace game::sim {

namespace {

// Rows must stay in enum order, because pace_profile() indexes by the enum's value: Casual is 1,
// the second row.
constexpr std::array<PaceProfile, 3> kProfiles{{
    {Pace::Expert, "expert", 3.0, 0.30, 0.10, 0.0, false, true},
    {Pace::Casual, "casual", 1.2, 0.90, 0.40, 0.08, false, false},
    {Pace::Idle, "idle", 0.5, 1.50, 0.50, 0.0, true, false},
}};

}  // namespace

const PaceProfile& pace_profile(Pace pace) { return kProfiles[static_cast<std::size_t>(pace)]; }

std::optional<Pace> parse_pace(std::string_view name) {
  for (const auto& profile : kProfiles)
    if (name == profile.name) return profile.pace;
  return std::nullopt;
}

const std::vector<Pace>& all_paces() {
  static const std::vector<Pace> paces{Pace::Expert, Pace::Casual, Pace::Idle};
  return paces;
}

}  // namespace game::sim
