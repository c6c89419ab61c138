/*
 * Switches objects on and off and takes ownership of new components, telling the scene what to
 * stop, wake or start.
 */
#include "platform/game_object.h"

#include "platform/scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name_) : name(std::move(name_)), scene_(&scene) {}

GameObject::~GameObject() { end_life(); }

void GameObject::SetActive(bool active) {
  if (active_ == active) return;
  // Read before active_ changes, because afterwards activeInHierarchy is worked out from the new
  // flag and the transition can't be seen.
  const bool was_active = activeInHierarchy();
  active_ = active;
  detail::hierarchy_changed();
  if (was_active && !active) scene_->notify_deactivated(*this);
  if (!was_active && activeInHierarchy()) scene_->queue_awake_and_start(*this);
}

void GameObject::attach(std::unique_ptr<Component> component) {
  component->object_ = this;
  Component& added = *component;
  components_.push_back(std::move(component));
  scene_->register_component(added);
  if (!scene_->building_ && activeInHierarchy()) scene_->wake(added);
}

}  // namespace engine
