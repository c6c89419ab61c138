#include "kitchen/kitchen_support.h"

#include "level/tutorial.h"
#include "platform/box_area.h"
#include "platform/image.h"
#include "platform/sprite_renderer.h"

namespace game::kitchen {

void set_sprite(engine::GameObject& object, const std::string& picture) {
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
  if (auto* sprite = object.GetComponent<engine::SpriteRenderer>()) sprite->sortingOrder = order;
}

void set_active(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void enable_area(engine::GameObject& object, bool enabled) {
  if (auto* area = object.GetComponent<engine::BoxArea>()) area->enabled = enabled;
}

std::optional<int> upgrade_level(const IntPref& key, int highest) {
  const int level = key;
  if (level < 0 || level > highest) return std::nullopt;
  return level;
}

std::optional<std::string> picture_at(const std::vector<std::string>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return std::nullopt;
  return list[static_cast<std::size_t>(index)];
}

void tutorial_off() {
  if (Tutorial::instance) Tutorial::instance->OffTutorial();
}

void tutorial_play(const std::string& id) {
  if (Tutorial::instance) Tutorial::instance->PlayTutOfIds(id);
}

}  // namespace game::kitchen
