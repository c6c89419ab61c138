#pragma once
// What each world-1 component sells for at its highest upgrade, for checking that a level's
// customers can reach its target.
#include <optional>
#include <string_view>

namespace game::world1 {

// Nothing for an id that is not a world-1 component.
std::optional<int> top_price_of(std::string_view component_id);

}  // namespace game::world1
