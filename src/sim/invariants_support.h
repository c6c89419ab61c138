#pragma once
// Small scene queries shared by the invariant checks.
#include <string>
#include <string_view>
#include <vector>

#include "platform/game_object.h"
#include "platform/scene.h"

namespace game::sim {

// True when `object` is `ancestor` or lies anywhere below it.
bool is_below(const engine::GameObject& object, const engine::GameObject& ancestor);
// An object's name without the "(Clone)" suffixes that copies get.
std::string_view base_name(std::string_view name);
// True when the object's own enabled area touches another enabled area on an active
// object, by the contact tracker or by the areas' rectangles.
bool is_overlapped(const engine::GameObject& object);
// True when the object is active and drawn at a visible size.
bool is_shown(const engine::GameObject* object);
std::string join(const std::vector<std::string>& list);

}  // namespace game::sim
