#pragma once
// Small scene queries shared by the invariant checks.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/game_object.h"
#include "platform/scene.h"

namespace game::sim {

// True when `object` is `ancestor` or lies anywhere below it.
bool is_below(const engine::GameObject& object, const engine::GameObject& ancestor);
// An object's name without the "(Clone)" suffixes that copies get.
std::string_view base_name(std::string_view name);
// True when the object's own enabled area touches another enabled area on an active
// object, by the contact tracker or by the areas' rectangles.
bool is_overlapped(const engine::GameObject& object);
// True when the object is active and drawn at a visible size.
bool is_shown(const engine::GameObject* object);
std::string join(const std::vector<std::string>& list);

// Watches the touched flags of a scene's receivers: a flag that stays set while nothing
// overlaps its object is stale. The trigger step that notices a contact's end runs at the
// start of the next frame, so one frame of lag is allowed. Each frame: `begin`, `watch` every
// receiver, `end` (the first stale flag, if any).
class StaleFlags {
 public:
  void begin();
  void watch(const engine::Component& receiver, bool flag, std::string_view kind);
  // Watches every receiver of class `T` by its `is_trigger` flag.
  template <class T>
  void watch_all(const engine::Scene& scene, std::string_view kind) {
    for (const T* receiver : scene.FindObjectsOfType<T>(true)) watch(*receiver, receiver->is_trigger, kind);
  }
  std::optional<std::string> end();

 private:
  static constexpr int kAllowedLag = 1;
  std::map<const void*, int> stale_;  // receivers stale at the end of the last frame, with their count
  std::map<const void*, int> still_;
  std::optional<std::string> problem_;
};

}  // namespace game::sim
