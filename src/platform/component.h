#pragma once
// Base of every behaviour attached to a scene object. The engine calls the hooks in the
// frame order written down in scene.cpp.
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/math.h"
#include "platform/ref.h"
#include "platform/routine.h"

namespace engine {

class GameObject;
class Scene;
class Transform;
class BoxArea;

namespace detail {
// What ENGINE_COMPONENT tells the engine about the class it is written in.
struct ClassHooks {
  const std::type_info* type = nullptr;
  bool overrides_update = false;
};

// A dense number per dynamic class of component, given when a component is registered.
int component_class_index(const std::type_info& type);

// Per queried class T: is a component of class number i a T? 0 = not asked yet, 1 = yes,
// -1 = no. The answer comes from one dynamic_cast per pair of classes, then from this table.
template <class T>
struct IsA {
  static inline std::vector<signed char> verdicts;
};
}  // namespace detail

struct PointerEvent {
  Vec2 screen_position;  // pixels of the virtual screen, origin top left, y down
  // An up that ends a press without its effect: what was carried is put back.
  bool cancelled = false;
};

class RequiredReferences;

class Component : public Lifetime {
 public:
  Component() = default;
  // A copy starts detached and unstarted; only field values come along.
  Component(const Component& other) : Lifetime(other), enabled(other.enabled) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  // Every concrete component defines this with ENGINE_COMPONENT(ClassName).
  virtual std::unique_ptr<Component> clone_component() const = 0;
  virtual detail::ClassHooks class_hooks() const = 0;

  bool enabled = true;

  GameObject& gameObject() const { return *object_; }
  Transform& transform() const;
  Scene& scene() const;
  bool isActiveAndEnabled() const;
  template <class T>
  T* GetComponent() const;
  // This component as a T (its class or a base of it), or nullptr; no failed dynamic_cast
  // after the first look-up of a pair of classes.
  template <class T>
  T* as();
  template <class T>
  const T* as() const {
    return const_cast<Component*>(this)->as<T>();
  }

  virtual void Awake() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(BoxArea& /*other*/) {}
  virtual void OnTriggerExit(BoxArea& /*other*/) {}
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  virtual void OnPointerDrag(const PointerEvent& /*event*/) {}
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  // True for a component that moves its object with a held pointer: with click-to-carry a
  // click picks such an object up instead of tapping it.
  virtual bool FollowsPointer() const { return false; }
  // Names the references its scene must wire for it to work (`platform/required_references.h`);
  // a scene that checks them fails when one is missing.
  virtual void ListRequiredReferences(RequiredReferences& /*refs*/) const {}
  // The component's class name, for messages.
  std::string type_name() const;

  // Timed sequences owned by this component; they stop when it is destroyed or its object
  // is deactivated.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

 private:
  friend class GameObject;
  friend class Scene;
  int class_index() {
    if (class_index_ < 0) class_index_ = detail::component_class_index(typeid(*this));
    return class_index_;
  }
  GameObject* object_ = nullptr;
  int class_index_ = -1;
  bool runs_update_ = true;  // false when its class keeps the empty Update
  bool awoken_ = false;
  bool started_ = false;
  bool destroying_ = false;
};

template <class T>
T* Component::as() {
  if constexpr (!std::is_base_of_v<Component, T>) {
    return dynamic_cast<T*>(this);
  } else {
    auto& verdicts = detail::IsA<T>::verdicts;
    const auto index = static_cast<std::size_t>(class_index());
    if (index < verdicts.size() && verdicts[index] != 0) return verdicts[index] > 0 ? static_cast<T*>(this) : nullptr;
    const bool is_a = dynamic_cast<T*>(this) != nullptr;
    if (verdicts.size() <= index) verdicts.resize(index + 1, 0);
    verdicts[index] = is_a ? 1 : -1;
    return is_a ? static_cast<T*>(this) : nullptr;
  }
}

}  // namespace engine

// Defines the copy hook of a concrete component class, and tells the engine whether the
// class has an Update of its own (the frame calls Update only on those).
#define ENGINE_COMPONENT(Class)                                                                  \
  std::unique_ptr<::engine::Component> clone_component() const override {                          \
    return std::make_unique<Class>(*this);                                                       \
  }                                                                                              \
  ::engine::detail::ClassHooks class_hooks() const override {                                    \
    return {&typeid(Class), !std::is_same_v<decltype(&Class::Update), void (::engine::Component::*)()>}; \
  }
