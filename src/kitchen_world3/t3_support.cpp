#include "kitchen_world3/t3_support.h"

#include <algorithm>

#include "platform/image.h"
#include "platform/sprite_renderer.h"
#include "state/preferences.h"

namespace game::t3 {

bool picture_shown(const engine::GameObject& object) {
  if (const auto* sprite = object.GetComponent<engine::SpriteRenderer>()) return sprite->enabled;
  if (const auto* image = object.GetComponent<engine::Image>()) return image->enabled;
  return false;
}

int clamp_index(int index, int count) { return std::clamp(index, 0, std::max(0, count - 1)); }

int level(const IntPref& key, int count) { return clamp_index(key, count); }

std::string picture_at(const std::vector<std::string>& list, int index) {
  if (list.empty()) return {};
  return list[static_cast<std::size_t>(clamp_index(index, static_cast<int>(list.size())))];
}

int level_counter() { return Preferences::T3Level_Locking; }

}  // namespace game::t3
