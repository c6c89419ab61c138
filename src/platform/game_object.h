#pragma once
// A scene object: a name, an active flag, a transform and the components it owns.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/transform.h"

namespace engine {

class Scene;

namespace detail {
// Moves on whenever an active flag or a parent link changes anywhere, so an object's cached
// activeInHierarchy is valid while the count it was taken at is still current.
inline std::uint64_t hierarchy_epoch = 1;
inline void hierarchy_changed() { ++hierarchy_epoch; }
inline std::uint64_t last_object_serial = 0;
}  // namespace detail

class GameObject : public Lifetime {
 public:
  GameObject(Scene& scene, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  std::string name;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const {
    if (active_epoch_ != detail::hierarchy_epoch) {
      active_in_hierarchy_ = active_ && (!transform_.parent() || transform_.parent()->activeInHierarchy());
      active_epoch_ = detail::hierarchy_epoch;
    }
    return active_in_hierarchy_;
  }
  // Deactivating stops the routines of every component below; activating wakes components
  // that never woke and queues their Start.
  void SetActive(bool active);

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    attach(std::move(component));
    return ref;
  }
  // The first component of type T or of a class derived from it; nullptr if none.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (c->destroying_) continue;
      if (auto* t = c->template as<T>()) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
      if (c->destroying_) continue;
      if (auto* t = c->template as<T>()) found.push_back(t);
    }
    return found;
  }
  // Depth first, this object included.
  template <class T>
  T* GetComponentInChildren(bool include_inactive = false) const {
    if (!include_inactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (GameObject* child : transform_.children()) {
      if (auto* t = child->GetComponentInChildren<T>(include_inactive)) return t;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  bool is_destroying() const { return destroying_; }
  bool persistent() const { return persistent_; }
  // A number no other object of this process had or will have: unlike its address, which a
  // later object may take, it names this object only, whatever the heap looked like.
  std::uint64_t serial() const { return serial_; }

 private:
  friend class Scene;
  friend class Transform;
  void attach(std::unique_ptr<Component> component);

  Scene* scene_;
  Transform transform_{*this};
  std::vector<std::unique_ptr<Component>> components_;
  bool active_ = true;
  mutable bool active_in_hierarchy_ = true;
  mutable std::uint64_t active_epoch_ = 0;
  bool destroying_ = false;
  bool persistent_ = false;
  std::uint64_t serial_ = ++detail::last_object_serial;
};

template <class T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}

}  // namespace engine
