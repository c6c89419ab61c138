/*
 * Switches pictures, touch areas and lessons for the stations, doing nothing when the component,
 * object or lesson director is absent. It also turns stored upgrade levels into indexes that stay
 * within their tables.
 */
#include "kitchen/kitchen_support.h"

#include <algorithm>

#include "level/tutorial.h"
#include "platform/box_area.h"
#include "platform/image.h"
#include "platform/sprite_renderer.h"

namespace game::kitchen {

void set_sprite(engine::GameObject& object, const std::string& picture) {
  // The sprite wins when an object has both, so its interface picture is then left unchanged.
  if (auto* sprite = object.GetComponent<engine::SpriteRenderer>()) {
    sprite->sprite = picture;
  } else if (auto* image = object.GetComponent<engine::Image>()) {
    image->sprite = picture;
  }
}

void set_sprite(const engine::Ref<engine::GameObject>& object, const std::string& picture) {
  if (object) set_sprite(*object, picture);
}

void show_sprite(engine::GameObject& object, bool visible) {
  if (auto* sprite = object.GetComponent<engine::SpriteRenderer>()) {
    sprite->enabled = visible;
  } else if (auto* image = object.GetComponent<engine::Image>()) {
    image->enabled = visible;
  }
}

void show_sprite(const engine::Ref<engine::GameObject>& object, bool visible) {
  if (object) show_sprite(*object, visible);
}

void set_sorting_order(engine::GameObject& object, int order) {
  // Only sprites have their order set here; an interface picture keeps its own.
  if (auto* sprite = object.GetComponent<engine::SpriteRenderer>()) sprite->sortingOrder = order;
}

void set_active(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void enable_area(engine::GameObject& object, bool enabled) {
  if (auto* area = object.GetComponent<engine::BoxArea>()) area->enabled = enabled;
}

// With `highest` 2, a stored 5 gives 2 and -1 gives 0. The inner `max` keeps the upper bound from
// falling below 0, which `std::clamp` does not allow.
int level_of(const IntPref& key, int highest) { return std::clamp(key.get(), 0, std::max(0, highest)); }

std::optional<std::string> picture_for(const std::vector<std::string>& list, int level) {
  // An empty list must leave first, since its last index would be -1. With three pictures, level 5
  // gives the one at index 2.
  if (list.empty()) return std::nullopt;
  return list[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(list.size()) - 1))];
}

std::string picture_name(const std::vector<std::string>& list, int level) { return picture_for(list, level).value_or(""); }

void tutorial_off() {
  if (Tutorial::instance) Tutorial::instance->OffTutorial();
}

void tutorial_play(const std::string& id) {
  if (Tutorial::instance) Tutorial::instance->PlayTutOfIds(id);
}

}  // namespace game::kitchen
