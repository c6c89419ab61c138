#pragma once
// What the level data's checks ask of the world-1 kitchen: what each component sells for at
// its highest upgrade (can a level's customers reach its target?), from which level its
// station is there and how fast it is made (can its orders be served in time?).
#include <optional>
#include <span>
#include <string_view>

#include "economy/dish_values.h"

namespace game::world1 {

// What a component sells for at its highest upgrade; nothing for an id that is not a world-1
// component.
std::optional<int> top_price_of(std::string_view component_id);
// What a component sells for at the upgrades bought now; nothing as above.
std::optional<int> price_now_of(std::string_view component_id);
// When each world-1 component's station is there and how fast it is made.
std::span<const KitchenComponent> kitchen_components();

}  // namespace game::world1
