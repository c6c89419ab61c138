#pragma once
// The process side of the engine: the scene registry, the current scene and scene loads,
// the time scale, process-wide values and the services. There is one current runtime; the
// game app, the simulator and each test make their own.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/access_options.h"
#include "platform/scene.h"
#include "platform/services.h"

namespace engine {

using SceneBuilder = std::function<void(Scene&)>;

class SceneRegistry {
 public:
  // Registers a scene at the next build position (position 0 is loaded first). A name that is
  // registered already keeps its position and takes the new builder (tests put stand-ins there).
  void add(std::string name, SceneBuilder builder);
  std::optional<int> position_of(std::string_view name) const;
  const std::string* name_at(int position) const;
  const SceneBuilder* builder_at(int position) const;
  int count() const { return static_cast<int>(entries_.size()); }

 private:
  struct Entry {
    std::string name;
    SceneBuilder builder;
  };
  std::vector<Entry> entries_;
};

class Runtime {
 public:
  explicit Runtime(Services services);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  // The runtime being run; set by the constructor, cleared by the destructor.
  static Runtime* current();

  SceneRegistry& registry() { return registry_; }
  Services& services() { return services_; }
  Scene* scene() const { return scene_.get(); }

  // Requests a load at the end of the current frame. An unknown name or position is refused
  // with a log line and false. Every load puts the time scale back to 1.
  bool LoadScene(std::string_view name);
  bool LoadScene(int build_position);
  // Loads at once (start-up, tools); the old scene is gone when this returns.
  bool load_now(std::string_view name);
  bool load_now(int build_position);

  // One frame: the current scene's step, then a requested load.
  void Step(double dt);

  double timeScale = 1.0;
  bool cursor_visible = true;  // the system's mouse cursor over the window
  AccessOptions access;
  // The desktop window fills the screen; the window follows it, and its keys set it.
  bool full_screen = false;
  bool quit_requested = false;
  int exit_code = 0;
  void Quit(int code = 0) {
    quit_requested = true;
    exit_code = code;
  }

  // Plain process-wide values, made on first use and kept for the runtime's life.
  template <class T>
  T& global() {
    auto& slot = globals_[std::type_index(typeid(T))];
    if (!slot) slot = std::shared_ptr<void>(std::make_shared<T>());
    return *static_cast<T*>(slot.get());
  }

  // Native sizes of pictures, for Image::SetNativeSize.
  void set_native_size(const std::string& picture, Vec2 size) { native_sizes_[picture] = size; }
  std::optional<Vec2> native_size(const std::string& picture) const;

 private:
  bool load(int position);

  Services services_;
  SceneRegistry registry_;
  std::unique_ptr<Scene> scene_;
  std::optional<int> pending_load_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> globals_;
  std::unordered_map<std::string, Vec2> native_sizes_;
  Runtime* previous_ = nullptr;
};

// The services of the current runtime.
Services& services();

}  // namespace engine
