#pragma once
// Base of every behaviour attached to a scene object. The engine calls the hooks in the
// frame order written down in scene.cpp.
#include <memory>

#include "platform/math.h"
#include "platform/ref.h"
#include "platform/routine.h"

namespace engine {

class GameObject;
class Scene;
class Transform;
class BoxArea;

struct PointerEvent {
  Vec2 screen_position;  // pixels of the virtual screen, origin top left, y down
};

class Component : public Lifetime {
 public:
  Component() = default;
  // A copy starts detached and unstarted; only field values come along.
  Component(const Component& other) : Lifetime(other), enabled(other.enabled) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  // Every concrete component defines this with ENGINE_COMPONENT(ClassName).
  virtual std::unique_ptr<Component> clone_component() const = 0;

  bool enabled = true;

  GameObject& gameObject() const { return *object_; }
  Transform& transform() const;
  Scene& scene() const;
  bool isActiveAndEnabled() const;
  template <class T>
  T* GetComponent() const;

  virtual void Awake() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(BoxArea& /*other*/) {}
  virtual void OnTriggerExit(BoxArea& /*other*/) {}
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  virtual void OnPointerDrag(const PointerEvent& /*event*/) {}
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}

  // Timed sequences owned by this component; they stop when it is destroyed or its object
  // is deactivated.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* object_ = nullptr;
  bool awoken_ = false;
  bool started_ = false;
  bool destroying_ = false;
};

}  // namespace engine

// Defines the copy hook of a concrete component class.
#define ENGINE_COMPONENT(Class)                                         \
  std::unique_ptr<::engine::Component> clone_component() const override { \
    return std::make_unique<Class>(*this);                              \
  }
