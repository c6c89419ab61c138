#pragma once
// Small helpers of the breakfast kitchen: its items are interface pictures (with a sprite as
// fallback), stored upgrade levels index three-entry lists and are clamped to them, and
// components jump onto plates and out of machines.
#include <string>
#include <vector>

#include "platform/game_object.h"
#include "platform/tween.h"
#include "state/pref.h"

namespace game::t3 {

// The picture of an object: its interface picture, or its sprite when it has none.
void set_picture(engine::GameObject& object, const std::string& picture);
void set_picture(const engine::Ref<engine::GameObject>& object, const std::string& picture);
void show_picture(engine::GameObject& object, bool visible);
void show_picture(const engine::Ref<engine::GameObject>& object, bool visible);
bool picture_shown(const engine::GameObject& object);
void set_native_size(engine::GameObject& object);

void set_active(const engine::Ref<engine::GameObject>& object, bool active);
void enable_area(engine::GameObject& object, bool enabled);

// A stored upgrade level as an index into a list of `count` entries: clamped to 0..count-1.
int level(const IntPref& key, int count = 3);
int clamp_index(int index, int count);
// Entry `index` of a picture list, clamped to the list; empty for an empty list.
std::string picture_at(const std::vector<std::string>& list, int index);

// An arc onto `to`, as placed components and finished batches move.
engine::TweenHandle jump(engine::GameObject& object, engine::Vec3 to, float height, double seconds);

// The level counter of the breakfast kitchen.
int level_counter();

}  // namespace game::t3
