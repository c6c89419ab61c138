#pragma once
// Small helpers of the breakfast kitchen: stored upgrade levels index three-entry lists and
// are clamped to them, and whether an item's picture is shown.
#include <string>
#include <vector>

#include "platform/game_object.h"
#include "state/pref.h"

namespace game::t3 {

bool picture_shown(const engine::GameObject& object);

// A stored upgrade level as an index into a list of `count` entries: clamped to 0..count-1.
int level(const IntPref& key, int count = 3);
int clamp_index(int index, int count);
// Entry `index` of a picture list, clamped to the list; empty for an empty list.
std::string picture_at(const std::vector<std::string>& list, int index);

// The level counter of the breakfast kitchen.
int level_counter();

}  // namespace game::t3
