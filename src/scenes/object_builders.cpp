/*
 * Creates a scene object, or adds a picture component to an existing one, sets its basic fields
 * and returns a reference so that the caller can go on wiring it.
 */
#include "scenes/object_builders.h"

namespace game::build {

engine::GameObject& object(engine::Scene& scene, const std::string& name, engine::GameObject* parent, engine::Vec3 at) {
  engine::GameObject& o = scene.CreateObject(name, parent);
  // Relative to the parent; without a parent this is the world position.
  o.transform().setLocalPosition(at);
  return o;
}

engine::SpriteRenderer& sprite(engine::GameObject& o, const std::string& picture, engine::Vec2 size, int order) {
  auto& s = o.AddComponent<engine::SpriteRenderer>();
  s.sprite = picture;
  s.size = size;
  s.sortingOrder = order;
  return s;
}

engine::Image& image(engine::GameObject& o, const std::string& picture, engine::Vec2 size, bool blocks_pointer) {
  auto& i = o.AddComponent<engine::Image>();
  i.sprite = picture;
  i.size = size;
  i.raycastTarget = blocks_pointer;
  return i;
}

}  // namespace game::build
