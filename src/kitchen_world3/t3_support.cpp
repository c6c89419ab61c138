#include "kitchen_world3/t3_support.h"

#include <algorithm>

#include "platform/box_area.h"
#include "platform/image.h"
#include "platform/sprite_renderer.h"
#include "state/preferences.h"

namespace game::t3 {

void set_picture(engine::GameObject& object, const std::string& picture) {
  if (auto* image = object.GetComponent<engine::Image>()) {
    image->sprite = picture;
  } else if (auto* sprite = object.GetComponent<engine::SpriteRenderer>()) {
    sprite->sprite = picture;
  }
}

void set_picture(const engine::Ref<engine::GameObject>& object, const std::string& picture) {
  if (object) set_picture(*object, picture);
}

void show_picture(engine::GameObject& object, bool visible) {
  if (auto* image = object.GetComponent<engine::Image>()) {
    image->enabled = visible;
  } else if (auto* sprite = object.GetComponent<engine::SpriteRenderer>()) {
    sprite->enabled = visible;
  }
}

void show_picture(const engine::Ref<engine::GameObject>& object, bool visible) {
  if (object) show_picture(*object, visible);
}

bool picture_shown(const engine::GameObject& object) {
  if (const auto* image = object.GetComponent<engine::Image>()) return image->enabled;
  if (const auto* sprite = object.GetComponent<engine::SpriteRenderer>()) return sprite->enabled;
  return false;
}

void set_native_size(engine::GameObject& object) {
  if (auto* image = object.GetComponent<engine::Image>()) image->SetNativeSize();
}

void set_active(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void enable_area(engine::GameObject& object, bool enabled) {
  if (auto* area = object.GetComponent<engine::BoxArea>()) area->enabled = enabled;
}

int clamp_index(int index, int count) { return std::clamp(index, 0, std::max(0, count - 1)); }

int level(const IntPref& key, int count) { return clamp_index(key, count); }

std::string picture_at(const std::vector<std::string>& list, int index) {
  if (list.empty()) return {};
  return list[static_cast<std::size_t>(clamp_index(index, static_cast<int>(list.size())))];
}

engine::TweenHandle jump(engine::GameObject& object, engine::Vec3 to, float height, double seconds) {
  return engine::tween::jump(object, to, height, seconds);
}

int level_counter() { return Preferences::T3Level_Locking; }

}  // namespace game::t3
