#include "platform/scene.h"

#include <algorithm>
#include <typeinfo>

#include "platform/animator.h"
#include "platform/box_area.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/panel.h"
#include "platform/runtime.h"

namespace engine {

Scene::Scene(Runtime& runtime, std::string name, int build_index)
    : runtime_(&runtime), name_(std::move(name)), build_index_(build_index) {}

Scene::~Scene() {
  // Unloading: every component hears OnDestroy (singletons let go of their instance), then
  // routines and objects go.
  tearing_down_ = true;
  for (auto& object : objects_) {
    for (auto& component : object->components_) {
      // A component whose Awake never ran gets no OnDestroy; the two removal methods below keep
      // the same rule.
      if (component->awoken_) component->OnDestroy();
    }
  }
  // After this the members go in reverse order of declaration: tweens, routines, pointer and
  // contacts before objects_.
  contacts_.clear();
}

GameObject& Scene::CreateObject(std::string object_name, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(object_name)));
  GameObject& object = *objects_.back();
  if (parent) object.transform().SetParent(parent, false);
  return object;
}

void Scene::register_component(Component& component) {
  component.class_index_ = detail::component_class_index(typeid(component));
  const detail::ClassHooks hooks = component.class_hooks();
  // A class without its own ENGINE_COMPONENT line reports its base's hooks: it keeps its Update.
  component.runs_update_ = hooks.overrides_update || !hooks.type || *hooks.type != typeid(component);
  if (component.runs_update_) updaters_stale_ = true;
  if (auto* area = component.as<BoxArea>()) {
    area->contact_order_ = ++area_count_;
    areas_.emplace_back(area);
  }
  if (auto* animator = component.as<Animator>()) animators_.emplace_back(animator);
  if (auto* panel = component.as<Panel>()) panels_.emplace_back(panel);
}

void Scene::wake(Component& component) {
  if (component.awoken_ || tearing_down_) return;
  // Set before the call, so that a wake reached again from inside Awake returns at once.
  component.awoken_ = true;
  component.Awake();
  if (!component.started_) pending_start_.emplace_back(&component);
}

// Wakes a parent's components before those of its children. An inactive object ends the descent,
// since nothing below it is active in the hierarchy either.
void Scene::queue_awake_and_start(GameObject& object) {
  if (!object.activeInHierarchy() || object.destroying_) return;
  // Components may be added while waking; index so that they are seen too.
  for (std::size_t i = 0; i < object.components_.size(); ++i) wake(*object.components_[i]);
  // A copy of the list, because an Awake may add or reparent children while it is walked.
  const auto children = object.transform().children();
  for (GameObject* child : children) queue_awake_and_start(*child);
}

void Scene::finish_build() {
  // Cleared first, so that an Instantiate called from an Awake below wakes its own copy.
  building_ = false;
  for (GameObject* root : roots()) queue_awake_and_start(*root);
}

// Stops the routines of the whole subtree, because deactivating an object also takes its
// descendants out of the active hierarchy.
void Scene::notify_deactivated(GameObject& object) {
  for (auto& component : object.components_) routines_.stop_all(*component);
  for (GameObject* child : object.transform().children()) notify_deactivated(*child);
}

std::vector<GameObject*> Scene::roots() const {
  std::vector<GameObject*> found;
  for (const auto& o : objects_) {
    if (!o->transform().parent()) found.push_back(o.get());
  }
  return found;
}

// With duplicate names the earliest entry in objects_ wins. Objects waiting for destruction are
// skipped although they are still in the list.
GameObject* Scene::Find(std::string_view object_name, bool include_inactive) const {
  for (const auto& o : objects_) {
    if (o->name == object_name && !o->destroying_ && (include_inactive || o->activeInHierarchy())) return o.get();
  }
  return nullptr;
}

Camera* Scene::mainCamera() const {
  // Looked up often (every drag step converts through it): keep the last one found.
  Camera* cached = main_camera_.get();
  // A cached camera that was disabled is replaced by the first active object's camera. If the
  // search finds none, null is stored and the next call searches again.
  if (cached && cached->isActiveAndEnabled()) return cached;
  main_camera_ = FindObjectOfType<Camera>();
  return main_camera_.get();
}

// ---------------------------------------------------------------------------------------
// Copies

GameObject& Scene::clone_tree(const GameObject& original, GameObject* parent, detail::CloneContext& ctx,
                              std::vector<GameObject*>& made) {
  // Only the top of the copied tree has no parent here, so "Table" with a child "Plate" becomes
  // "Table(Clone)" with a child "Plate".
  GameObject& copy = CreateObject(parent ? original.name : original.name + "(Clone)");
  made.push_back(&copy);
  copy.active_ = original.active_;
  copy.transform_.local_position_ = original.transform_.local_position_;
  copy.transform_.local_rotation_ = original.transform_.local_rotation_;
  copy.transform_.local_scale_ = original.transform_.local_scale_;
  // Both ends of the link are written by hand and must agree: the child's parent_ and the parent's
  // children_.
  if (parent) {
    copy.transform_.parent_ = parent;
    parent->transform_.children_.push_back(&copy);
  }
  // Maps the original's life to the copy. References are re-pointed only after the whole tree is
  // recorded, since one may lead to an object that is cloned later.
  ctx.map().targets[original.life().get()] = {copy.life(), &copy};
  for (const auto& component : original.components_) {
    if (component->destroying_) continue;
    std::unique_ptr<Component> duplicate = component->clone_component();
    // A subclass that inherits clone_component from its base yields an object of the base type.
    // That is logged, and the copy is still attached.
    if (typeid(*duplicate) != typeid(*component)) {
      log_error("{} lacks ENGINE_COMPONENT and was copied as {}", typeid(*component).name(),
                typeid(*duplicate).name());
    }
    duplicate->object_ = &copy;
    ctx.map().targets[component->life().get()] = {duplicate->life(), duplicate.get()};
    register_component(*duplicate);
    copy.components_.push_back(std::move(duplicate));
  }
  for (GameObject* child : original.transform_.children_) {
    if (!child->destroying_) clone_tree(*child, &copy, ctx, made);
  }
  return copy;
}

GameObject& Scene::Instantiate(const GameObject& original, std::optional<Vec3> world_position, GameObject* parent) {
  const Vec3 original_world = original.transform().position();
  detail::CloneContext ctx;
  detail::CloneContext* outer = detail::CloneContext::active();
  detail::CloneContext::active() = &ctx;
  std::vector<GameObject*> made;
  GameObject& copy = clone_tree(original, nullptr, ctx, made);
  detail::CloneContext::active() = outer;
  ctx.repoint_all();

  if (parent) copy.transform().SetParent(parent, false);
  copy.transform().setPosition(world_position.value_or(original_world));
  detail::hierarchy_changed();
  if (!building_ && copy.activeInHierarchy()) queue_awake_and_start(copy);
  return copy;
}

// ---------------------------------------------------------------------------------------
// Destruction (deferred to the end of the frame)

void Scene::mark_destroying(GameObject& object) {
  object.destroying_ = true;
  for (GameObject* child : object.transform().children()) mark_destroying(*child);
}

// Marks the whole subtree but queues only its top, as destroy_now collects the rest. A second call
// on a marked object does nothing.
void Scene::Destroy(GameObject& object) {
  if (object.destroying_ || tearing_down_) return;
  mark_destroying(object);
  destroy_objects_.emplace_back(&object);
}

void Scene::Destroy(Component& component) {
  if (component.destroying_ || tearing_down_) return;
  component.destroying_ = true;
  destroy_components_.emplace_back(&component);
}

void Scene::destroy_component_now(Component& component) {
  if (auto* area = component.as<BoxArea>()) contacts_.end_contacts_of(*area);
  routines_.stop_all(component);
  if (component.awoken_) component.OnDestroy();
  GameObject& owner = component.gameObject();
  std::erase_if(owner.components_, [&](const auto& c) { return c.get() == &component; });
}

void Scene::destroy_now(GameObject& object) {
  contacts_.end_contacts_of(object);
  // The list doubles as a breadth-first queue: A with children B and C, and D under B, gives A, B,
  // C, D. It is indexed because push_back may move its storage.
  std::vector<GameObject*> subtree{&object};
  for (std::size_t i = 0; i < subtree.size(); ++i) {
    for (GameObject* child : subtree[i]->transform().children()) subtree.push_back(child);
  }
  for (GameObject* o : subtree) {
    for (auto& component : o->components_) {
      routines_.stop_all(*component);
      if (component->awoken_) component->OnDestroy();
    }
  }
  for (GameObject* o : subtree) tweens_.cancel(*o);
  object.transform().detach_from_parent();
  // Lives end only after every OnDestroy in the subtree has run, so handlers can still reach each
  // other's objects. The memory is freed in end_of_frame.
  for (GameObject* o : subtree) o->end_life();
}

void Scene::end_of_frame() {
  keys_down_ = 0;
  if (destroy_components_.empty() && destroy_objects_.empty()) return;
  // OnDestroy may destroy more; keep going until nothing is pending.
  while (!destroy_components_.empty() || !destroy_objects_.empty()) {
    auto components = std::move(destroy_components_);
    destroy_components_.clear();
    for (auto& c : components) {
      if (Component* component = c.get()) destroy_component_now(*component);
    }
    auto objects = std::move(destroy_objects_);
    destroy_objects_.clear();
    for (auto& o : objects) {
      if (GameObject* object = o.get()) destroy_now(*object);
    }
  }
  std::erase_if(objects_, [](const auto& o) { return !o->alive(); });
  std::erase_if(areas_, [](const auto& a) { return !a; });
  std::erase_if(animators_, [](const auto& a) { return !a; });
  std::erase_if(panels_, [](const auto& p) { return !p; });
  std::erase_if(pending_start_, [](const auto& c) { return !c; });
  updaters_stale_ = true;
}

// ---------------------------------------------------------------------------------------
// The frame

void Scene::run_starts() {
  if (pending_start_.empty()) return;
  // Components made during this step start next frame.
  const std::size_t count = pending_start_.size();
  std::vector<Ref<Component>>& waiting = start_buffer_;
  waiting.clear();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = pending_start_[i].get();
    if (!component || component->started_ || component->destroying_) continue;
    if (!component->isActiveAndEnabled()) {
      waiting.push_back(std::move(pending_start_[i]));
      continue;
    }
    component->started_ = true;
    component->Start();
  }
  for (std::size_t i = count; i < pending_start_.size(); ++i) waiting.push_back(std::move(pending_start_[i]));
  pending_start_.swap(waiting);
  waiting.clear();
}

void Scene::collect_updaters() {
  updaters_.clear();
  for (const auto& object : objects_) {
    for (const auto& component : object->components_) {
      if (component->runs_update_) updaters_.push_back(component.get());
    }
  }
  updaters_stale_ = false;
}

void Scene::run_updates() {
  // Only components whose class has an Update of its own, in object order then component
  // order. The list is rebuilt after components came or went; within a frame nothing is
  // freed, and what is added now has not started, so the list of this frame is complete.
  if (updaters_stale_) collect_updaters();
  const GameObject* object = nullptr;
  bool object_active = false;
  for (Component* component : updaters_) {
    // As in a walk over the objects: activity is read once per object, before its first
    // component runs.
    if (component->object_ != object) {
      object = component->object_;
      object_active = object->activeInHierarchy();
    }
    if (object_active && component->started_ && component->enabled && !component->destroying_) component->Update();
  }
}

void Scene::advance_animators(double scaled_dt, double real_dt) {
  const std::size_t count = animators_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Animator* animator = animators_[i].get();
    if (animator && animator->isActiveAndEnabled()) animator->advance(animator->unscaledTime ? real_dt : scaled_dt);
  }
}

void Scene::Step(double dt) {
  // The frame order every behaviour relies on:
  //  1. Start of every component made since the last frame (a copy starts the frame after
  //     it is made);
  //  2. trigger step: overlaps are recomputed; end events, then begin events;
  //  3. input: pointer and key events, each handled to completion (a release and all the
  //     routing it causes finish inside its handler, before any contact its snap back ends),
  //     then typing, to the field the pointer left focused;
  //  4. Update;
  //  5. routines;
  //  6. tweens and animators;
  //  7. end of frame: destroyed objects and components are removed (the runtime then makes
  //     a requested scene load).
  // Game time moves by dt times the time scale at the start of the frame; at scale 0 waits
  // and tweens stand still.
  ++frame_;
  delta_time_ = dt * runtime_->timeScale;
  time_ += delta_time_;
  real_time_ += dt;
  real_delta_ = dt;

  run_starts();
  contacts_.step(*this);
  keys_down_ = keys_queued_;
  keys_queued_ = 0;
  pointer_.step(*this, [this](std::uint64_t event) { text_input_.deliver_before(event); });
  text_input_.step();
  run_updates();
  routines_.step(time_, real_time_, frame_);
  tweens_.step(delta_time_, runtime_->access.reduced_motion);
  advance_animators(delta_time_, dt);
  end_of_frame();
}

// ---------------------------------------------------------------------------------------
// Scene loads

void Scene::DontDestroyOnLoad(GameObject& object) {
  // Survival is decided by the flag on the root, so an object with a parent is detached first.
  if (object.transform().parent()) object.transform().SetParent(nullptr, true);
  object.persistent_ = true;
}

void Scene::adopt_persistent_objects(Scene& old_scene) {
  auto survives = [](const GameObject& o) {
    const GameObject* root = &o;
    while (root->transform().parent()) root = root->transform().parent();
    return root->persistent_ && !o.destroying_;
  };
  for (auto& object : old_scene.objects_) {
    if (!object || !survives(*object)) continue;
    for (auto& component : object->components_) {
      old_scene.routines_.move_owned_by(*component, routines_, old_scene.time_ - time_,
                                        old_scene.real_time_ - real_time_, frame_);
      register_component(*component);
    }
    old_scene.tweens_.move_owned_by(*object, tweens_);
    object->scene_ = this;
    objects_.push_back(std::move(object));
  }
  std::erase_if(old_scene.objects_, [](const auto& o) { return !o; });
  std::erase_if(old_scene.areas_, [&](const auto& a) { return a && &a->scene() == this; });
  std::erase_if(old_scene.animators_, [&](const auto& a) { return a && &a->scene() == this; });
  std::erase_if(old_scene.panels_, [&](const auto& p) { return p && &p->scene() == this; });
  old_scene.contacts_.clear();
  old_scene.pointer_.release_capture();
}

}  // namespace engine
