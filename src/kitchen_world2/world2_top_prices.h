#pragma once
// What each world-2 component sells for at its highest upgrade, for checking that a level's
// customers can reach its target.
#include <optional>
#include <string_view>

namespace game::world2 {

// Nothing for an id that is not a world-2 component.
std::optional<int> top_price_of(std::string_view component_id);

}  // namespace game::world2
