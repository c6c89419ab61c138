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

// The stored upgrade level when it is one the tables know (0 up to `highest`; most pieces of
// equipment have three levels, the pizza furnace four).
std::optional<int> upgrade_level(const IntPref& key, int highest = 2);
// Entry `index` of a picture list, or nullopt when the list is too short.
std::optional<std::string> picture_at(const std::vector<std::string>& list, int index);

// The lesson director may be absent (tests, worlds without hints).
void tutorial_off();
void tutorial_play(const std::string& id);

}  // namespace game::kitchen
