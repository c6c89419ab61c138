#pragma once
// A scene owns its objects and runs one frame at a time in a fixed order (see Scene::Step).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/contact_tracker.h"
#include "platform/game_object.h"
#include "platform/pointer_dispatcher.h"
#include "platform/routine_scheduler.h"
#include "platform/text_input.h"
#include "platform/tween.h"

namespace engine {

class Runtime;
class Camera;
class BoxArea;
class Animator;
class Panel;

// Keys the game reacts to: the back key (Esc) and pause (Space or P on a desktop).
enum class Key { Back, Pause };

class Scene {
 public:
  Scene(Runtime& runtime, std::string name, int build_index);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return name_; }
  int buildIndex() const { return build_index_; }
  Runtime& runtime() const { return *runtime_; }

  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // Copies `original` with all its children and components. References inside the copied
  // tree are re-pointed to the copy; references outside stay. The copy wakes now and starts
  // in the next frame.
  GameObject& Instantiate(const GameObject& original, std::optional<Vec3> world_position = {},
                          GameObject* parent = nullptr);
  // Destruction happens at the end of the frame; until then the object is still there.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  // Marks an object (a root) to survive scene loads.
  void DontDestroyOnLoad(GameObject& object);

  // Lookups. Without include_inactive only objects active in the hierarchy are found.
  GameObject* Find(std::string_view name, bool include_inactive = false) const;
  template <class T>
  T* FindObjectOfType(bool include_inactive = false) const {
    for (const auto& o : objects_) {
      if (o->destroying_ || (!include_inactive && !o->activeInHierarchy())) continue;
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool include_inactive = false) const {
    std::vector<T*> found;
    for (const auto& o : objects_) {
      if (o->destroying_ || (!include_inactive && !o->activeInHierarchy())) continue;
      for (const auto& c : o->components_) {
        if (c->destroying_) continue;
        if (T* t = c->template as<T>()) found.push_back(t);
      }
    }
    return found;
  }
  // Every live object, in creation order.
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  std::vector<GameObject*> roots() const;
  std::size_t object_count() const { return objects_.size(); }

  Camera* mainCamera() const;

  // One frame of `dt` real seconds; game time advances by dt times the runtime's time scale.
  void Step(double dt);
  // Runs Awake of everything the builder made; called once after the scene is built.
  void finish_build();

  double time() const { return time_; }              // game seconds since the scene loaded
  double deltaTime() const { return delta_time_; }   // game seconds of this frame
  double realtime() const { return real_time_; }     // unscaled seconds since the scene loaded
  double realDeltaTime() const { return real_delta_; }
  std::uint64_t frame() const { return frame_; }

  // True in the frame after the key was posted.
  bool GetKeyDown(Key key) const { return (keys_down_ & bit(key)) != 0; }
  void post_key(Key key) { keys_queued_ |= bit(key); }
  // Typing, for the focused text field, in order with the pointer events.
  void post_text(std::string_view utf8) { text_input_.post_text(utf8, pointer_.posted()); }
  void post_edit(EditKey key) { text_input_.post_key(key, pointer_.posted()); }

  PointerDispatcher& pointer() { return pointer_; }
  TextInput& text_input() { return text_input_; }
  const TextInput& text_input() const { return text_input_; }
  ContactTracker& contacts() { return contacts_; }
  RoutineScheduler& routines() { return routines_; }
  TweenRunner& tweens() { return tweens_; }

  // Takes over the objects of another scene that are marked to survive loads.
  void adopt_persistent_objects(Scene& old_scene);

  // Live areas, animators and panels, registered when attached (so no frame searches for them).
  const std::vector<Ref<BoxArea>>& areas() const { return areas_; }
  const std::vector<Ref<Panel>>& panels() const { return panels_; }

 private:
  friend class GameObject;
  friend class Component;
  void queue_awake_and_start(GameObject& object);
  void wake(Component& component);
  void run_starts();
  void collect_updaters();
  void run_updates();
  void advance_animators(double scaled_dt, double real_dt);
  void end_of_frame();
  void mark_destroying(GameObject& object);
  void destroy_now(GameObject& object);
  void destroy_component_now(Component& component);
  void notify_deactivated(GameObject& object);
  void register_component(Component& component);
  GameObject& clone_tree(const GameObject& original, GameObject* parent, detail::CloneContext& ctx,
                         std::vector<GameObject*>& made);

  Runtime* runtime_;
  std::string name_;
  int build_index_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Ref<Component>> pending_start_;
  std::vector<Ref<Component>> start_buffer_;  // kept between frames so a frame allocates nothing
  std::vector<Component*> updaters_;
  bool updaters_stale_ = true;
  std::vector<Ref<GameObject>> destroy_objects_;
  std::vector<Ref<Component>> destroy_components_;
  bool building_ = true;
  double time_ = 0, delta_time_ = 0, real_time_ = 0, real_delta_ = 0;
  std::uint64_t frame_ = 0;
  static unsigned bit(Key key) { return 1u << static_cast<unsigned>(key); }
  unsigned keys_queued_ = 0, keys_down_ = 0;

  std::vector<Ref<BoxArea>> areas_;
  std::uint64_t area_count_ = 0;
  mutable Ref<Camera> main_camera_;
  std::vector<Ref<Animator>> animators_;
  std::vector<Ref<Panel>> panels_;
  bool tearing_down_ = false;

  ContactTracker contacts_;
  PointerDispatcher pointer_;
  TextInput text_input_;
  RoutineScheduler routines_;
  TweenRunner tweens_;
};

}  // namespace engine
