#pragma once
// The headless driver: runs the game without a window, through the same input path a
// player uses. Tests, the bot and outside tools all go through this door.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/game_object.h"
#include "platform/preference_store.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "platform/text_input.h"

namespace game::sim {

struct DriverOptions {
  DriverOptions(std::uint64_t seed_ = 1, std::string prefs_path_ = {}, std::filesystem::path assets_ = {})
      : seed(seed_), prefs_path(std::move(prefs_path_)), assets(std::move(assets_)) {}
  std::uint64_t seed;
  std::string prefs_path;        // empty = in memory
  std::filesystem::path assets;  // the folder of the data files; empty = the shipped assets
};

class Driver {
 public:
  explicit Driver(DriverOptions options = {});
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  void load_scene(std::string_view name);           // loads and runs frames until it has started
  void step(int frames = 1);                        // fixed dt of 1/60 s
  void advance(double seconds);                     // steps frames for that much game time
  engine::GameObject* find(std::string_view name);  // by object name, nullptr if none
  template <class T>
  T* find_object() {
    return scene().FindObjectOfType<T>(true);
  }
  template <class T>
  std::vector<T*> find_objects() {
    return scene().FindObjectsOfType<T>(true);
  }
  void tap(engine::GameObject* object);                             // pointer down and up on it
  void drag(engine::GameObject* what, engine::GameObject* onto);    // down, move, settle, up
  // A click on `what` and a click on `onto`, for a game whose click-to-carry is on (the
  // "play without dragging" setting): picked up, then put down there.
  void pick_and_place(engine::GameObject* what, engine::GameObject* onto);
  // Moves `what` onto `onto` as the game is set to be played: a pick and place when its
  // click-to-carry is on, else a drag.
  void move(engine::GameObject* what, engine::GameObject* onto);
  // Gestures performed so far, by kind (a player who never drags shows none).
  int drags_performed() const { return drags_; }
  int pick_and_places_performed() const { return pick_and_places_; }
  bool press(engine::GameObject* button);  // click a UI button; false if not pressable
  double now() const;                      // game time since the scene started
  double game_time() const { return game_time_; }  // game time stepped since the driver was made
  engine::Scene& scene();
  engine::PreferenceStore& prefs();

  engine::Runtime& runtime() { return *runtime_; }
  // Where on screen a press on `object` lands on it (its area's centre, or the first point of
  // its area not covered by something drawn above it).
  engine::Vec2 screen_point_of(engine::GameObject& object);
  // Types into the focused text field (tap or press a field first), then runs one frame.
  void type(std::string_view text);
  void press_key(engine::EditKey key);
  // Drops the pointer at a screen point, as a player's mistaken tap does.
  void tap_at(engine::Vec2 screen);
  void drag_to_point(engine::GameObject* what, engine::Vec2 screen);

  // Where a drop onto `object` aims: the centre of its interface rectangle or of its area.
  engine::Vec2 drop_point_of(engine::GameObject& object);

  // A gesture as the driver performs it: one frame per step, posting the step's pointer
  // event first when it has one. Tools that check something after every frame walk the
  // same steps themselves.
  struct GestureStep {
    std::optional<engine::PointerAction> action;
    engine::Vec2 screen;
  };
  static std::vector<GestureStep> tap_gesture(engine::Vec2 at);
  // Down, eight moves, two settling frames (so trigger areas overlap before the release), up.
  static std::vector<GestureStep> drag_gesture(engine::Vec2 from, engine::Vec2 to);
  // A click at `from`, the pointer's way over to `to` as a mouse travels, a click there, and
  // the frames the carried object rests before its release.
  static std::vector<GestureStep> pick_and_place_gesture(engine::Vec2 from, engine::Vec2 to);
  // Runs one step: posts its event, then one frame.
  void perform(const GestureStep& step);

  static constexpr double kFrame = 1.0 / 60.0;

 private:
  std::unique_ptr<engine::Runtime> runtime_;
  double game_time_ = 0;
  int drags_ = 0;
  int pick_and_places_ = 0;
};

}  // namespace game::sim
