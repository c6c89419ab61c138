#pragma once
// Small helpers shared by the kitchen stations: picture and visibility switches, touch areas,
// stored upgrade levels and null-safe calls into the lesson director.
#include <optional>
#include <string>
#include <vector>

#include "platform/game_object.h"
#include "state/pref.h"

namespace game::kitchen {

// Sets the picture of an object: its sprite, or its interface picture when it has no sprite
// (nothing when it has neither).
void set_sprite(engine::GameObject& object, const std::string& picture);
void set_sprite(const engine::Ref<engine::GameObject>& object, const std::string& picture);
// Shows or hides an object's sprite or interface picture without touching its children.
void show_sprite(engine::GameObject& object, bool visible);
void show_sprite(const engine::Ref<engine::GameObject>& object, bool visible);
void set_sorting_order(engine::GameObject& object, int order);
// Activates or deactivates a referenced object that may be missing.
void set_active(const engine::Ref<engine::GameObject>& object, bool active);
void enable_area(engine::GameObject& object, bool enabled);

// An upgrade level as the kitchens' tables index it: the stored value kept within 0 and
// `highest` (most equipment has three levels, the pizza furnace four). A value above the last
// step counts as the last, as the upgrade screen shows it ("MAX"); one below 0 as the first.
int level_of(const IntPref& key, int highest = 2);
// The picture a list holds for `level`, the level kept within the list; nothing for an empty
// list.
std::optional<std::string> picture_for(const std::vector<std::string>& list, int level);
// The same picture, or "" for an empty list.
std::string picture_name(const std::vector<std::string>& list, int level);

// The lesson director may be absent (tests, worlds without hints).
void tutorial_off();
void tutorial_play(const std::string& id);

}  // namespace game::kitchen
