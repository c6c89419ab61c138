/*
 * Runs the game without a player: it steps the runtime in fixed frames and feeds it taps, drags,
 * text and keys, with screen positions worked out from the objects. A gesture is first laid out as
 * a list of steps, one frame each, and then performed, so its length in frames is known
 * beforehand. Posted input is followed by a frame in which the scene can act on it. A scene must
 * be loaded before text, keys or raw taps are sent.
 */
#include "sim/driver.h"

#include <cmath>

#include "economy/known_pictures.h"
#include "platform/box_area.h"
#include "platform/button.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/pointer_dispatcher.h"
#include "scenes/scene_list.h"

namespace game::sim {

using engine::GameObject;
using engine::PointerAction;
using engine::PointerDispatcher;
using engine::Vec2;

namespace {

engine::Services make_services(const DriverOptions& options) {
  engine::Services s = engine::Services::for_tests(options.seed);
  if (!options.prefs_path.empty()) s.prefs = engine::open_preference_store(options.prefs_path);
  if (!options.assets.empty()) s.resources = std::make_unique<engine::Resources>(options.assets);
  return s;
}

}  // namespace

Driver::Driver(DriverOptions options)
    : runtime_(std::make_unique<engine::Runtime>(make_services(options))) {
  game::register_scenes(runtime_->registry());
  game::hold_pictures_to_the_art(*runtime_);  // as the game does: one check of the level data's pictures
}

Driver::~Driver() = default;

engine::Scene& Driver::scene() { return *runtime_->scene(); }
engine::PreferenceStore& Driver::prefs() { return *runtime_->services().prefs; }
double Driver::now() const { return runtime_->scene() ? runtime_->scene()->time() : 0.0; }

void Driver::load_scene(std::string_view name) {
  if (!runtime_->load_now(name)) {
    engine::log_error("driver: scene \"{}\" cannot be loaded", name);
    return;
  }
  step(1);  // Start of everything built
}

void Driver::step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // Added before the step with the scale in force at that moment, so a change of scale made
    // inside a frame counts from the next one.
    game_time_ += kFrame * runtime_->timeScale;
    runtime_->Step(kFrame);
  }
}

void Driver::advance(double seconds) {
  // Game time per frame is dt times the time scale; at scale 0 this just runs frames.
  const double scale = runtime_->timeScale > 0 ? runtime_->timeScale : 1.0;
  // Rounded up to whole frames; the small subtraction keeps a quotient such as 30.0000000001 from
  // costing a 31st. The scale is read once, so a change on the way does not alter the number of
  // frames.
  const int frames = static_cast<int>(std::ceil(seconds / (kFrame * scale) - 1e-6));
  step(frames);
}

void Driver::type(std::string_view text) {
  scene().post_text(text);
  step(1);
}

void Driver::press_key(engine::EditKey key) {
  scene().post_edit(key);
  step(1);
}

GameObject* Driver::find(std::string_view name) {
  if (!runtime_->scene()) return nullptr;
  // The plain search goes first, so the wider one cannot return another object of the same name in
  // its place.
  if (GameObject* active = scene().Find(name)) return active;
  return scene().Find(name, true);
}

Vec2 Driver::screen_point_of(GameObject& object) {
  Vec2 min, max;
  if (PointerDispatcher::screen_rect_of(object, min, max)) return {(min.x + max.x) / 2, (min.y + max.y) / 2};
  const engine::Camera* camera = scene().mainCamera();
  const auto* area = object.GetComponent<engine::BoxArea>();
  if (!camera) return {};
  if (!area) {
    const auto p = camera->WorldToScreenPoint(object.transform().position());
    return {p.x, p.y};
  }
  const engine::Rect r = area->world_rect();
  // Centre first, then a grid over the area: the first point where the object is on top.
  for (int ring = 0; ring <= 3; ++ring) {
    for (int ix = -ring; ix <= ring; ++ix) {
      for (int iy = -ring; iy <= ring; ++iy) {
        // Keeps only the border of the square, as the inner points were tried in earlier rings: 1,
        // 8, 16 and 24 points, 49 in all.
        if (std::max(std::abs(ix), std::abs(iy)) != ring) continue;
        // Steps of an eighth of the area: ring 3 reaches from 0.125 to 0.875, so the edges
        // themselves are not tried.
        const float fx = 0.5f + static_cast<float>(ix) / 8.0f, fy = 0.5f + static_cast<float>(iy) / 8.0f;
        const engine::Vec3 world{r.min.x + (r.max.x - r.min.x) * fx, r.min.y + (r.max.y - r.min.y) * fy, 0};
        const auto s = camera->WorldToScreenPoint(world);
        if (PointerDispatcher::hit_test(scene(), {s.x, s.y}) == &object) return {s.x, s.y};
      }
    }
  }
  // Covered at every tried point: the centre is returned all the same, so a caller that must hit
  // the object has to test for it, as press() does.
  const auto c = camera->WorldToScreenPoint({r.center().x, r.center().y, 0});
  return {c.x, c.y};
}

std::vector<Driver::GestureStep> Driver::tap_gesture(Vec2 at) {
  return {{PointerAction::Down, at}, {PointerAction::Up, at}};
}

std::vector<Driver::GestureStep> Driver::drag_gesture(Vec2 from, Vec2 to) {
  // Down, 8 moves, 2 still frames and up make 12 frames; pick_and_place_gesture has to keep to the
  // same number.
  constexpr int kMoves = 8;
  constexpr int kSettleFrames = 2;
  std::vector<GestureStep> steps{{PointerAction::Down, from}};
  for (int i = 1; i <= kMoves; ++i) {
    const float t = static_cast<float>(i) / kMoves;
    steps.push_back({PointerAction::Move, from + (to - from) * t});
  }
  for (int i = 0; i < kSettleFrames; ++i) steps.push_back({std::nullopt, to});
  steps.push_back({PointerAction::Up, to});
  return steps;
}

// As many frames as a drag, with the release in the same frame: what a drag and a pick and
// place of the same move do to the kitchen's clocks is the same.
std::vector<Driver::GestureStep> Driver::pick_and_place_gesture(Vec2 from, Vec2 to) {
  // Tap, 7 moves and tap make 2 + 7 + 2 = 11 frames; with the waiting frames below, the total
  // equals the 12 of a drag when PointerDispatcher::kSettleFrames is 2. Changing one gesture's
  // length means changing the other's.
  constexpr int kMoves = 7;
  std::vector<GestureStep> steps = tap_gesture(from);
  for (int i = 1; i <= kMoves; ++i) {
    const float t = static_cast<float>(i) / kMoves;
    steps.push_back({PointerAction::Move, from + (to - from) * t});
  }
  for (const GestureStep& s : tap_gesture(to)) steps.push_back(s);
  // The up of the second click waits while the object settles; the last frame releases it.
  for (int i = 1; i < PointerDispatcher::kSettleFrames; ++i) steps.push_back({std::nullopt, to});
  return steps;
}

void Driver::perform(const GestureStep& gesture_step) {
  // A step without an action still runs its frame, which is how the waiting is done.
  if (gesture_step.action) scene().pointer().post(*gesture_step.action, gesture_step.screen);
  step(1);
}

void Driver::tap_at(Vec2 screen) {
  for (const GestureStep& s : tap_gesture(screen)) perform(s);
}

void Driver::tap(GameObject* object) {
  if (!object || !runtime_->scene()) return;
  tap_at(screen_point_of(*object));
}

// Takes the plain centre and, unlike screen_point_of, does not look for a point where the object
// is on top.
Vec2 Driver::drop_point_of(GameObject& onto) {
  Vec2 min, max;
  if (PointerDispatcher::screen_rect_of(onto, min, max)) return {(min.x + max.x) / 2, (min.y + max.y) / 2};
  const engine::Camera* camera = scene().mainCamera();
  if (!camera) return {};
  const auto* area = onto.GetComponent<engine::BoxArea>();
  const engine::Vec3 target = area ? engine::Vec3{area->world_rect().center().x, area->world_rect().center().y, 0}
                                   : onto.transform().position();
  const auto s = camera->WorldToScreenPoint(target);
  return {s.x, s.y};
}

void Driver::drag(GameObject* what, GameObject* onto) {
  if (!what || !onto || !runtime_->scene()) return;
  ++drags_;
  // Both points are computed once, before the first frame, so the gesture does not follow an
  // object that moves meanwhile.
  for (const GestureStep& s : drag_gesture(screen_point_of(*what), drop_point_of(*onto))) perform(s);
}

void Driver::pick_and_place(GameObject* what, GameObject* onto) {
  if (!what || !onto || !runtime_->scene()) return;
  if (!runtime_->access.click_to_carry) engine::log_warn("driver: a pick and place while click-to-carry is off taps twice");
  ++pick_and_places_;
  for (const GestureStep& s : pick_and_place_gesture(screen_point_of(*what), drop_point_of(*onto))) perform(s);
}

void Driver::move(GameObject* what, GameObject* onto) {
  if (runtime_->access.click_to_carry) {
    pick_and_place(what, onto);
  } else {
    drag(what, onto);
  }
}

void Driver::drag_to_point(GameObject* what, Vec2 screen) {
  if (!what || !runtime_->scene()) return;
  ++drags_;
  for (const GestureStep& s : drag_gesture(screen_point_of(*what), screen)) perform(s);
}

bool Driver::press(GameObject* object) {
  if (!object || !runtime_->scene()) return false;
  auto* button = object->GetComponent<engine::Button>();
  if (!button || !button->interactable || !button->isActiveAndEnabled()) return false;
  Vec2 min, max;
  Vec2 point;
  if (PointerDispatcher::screen_rect_of(*object, min, max)) {
    point = {(min.x + max.x) / 2, (min.y + max.y) / 2};
  } else {
    point = screen_point_of(*object);
  }
  if (PointerDispatcher::hit_test(scene(), point) != object) return false;  // covered or off screen
  // Comparing the counts shows whether the click really reached the button; having posted the
  // events does not.
  const int before = button->click_count();
  scene().pointer().post(PointerAction::Down, point);
  step(1);
  scene().pointer().post(PointerAction::Up, point);
  // The click runs inside the input step of this frame; a scene load it asks for happens
  // at the end of the frame.
  engine::Button* still = button;
  // The click may load another scene and destroy the button, so it is reached through a Ref
  // afterwards; a button that is gone counts as pressed.
  const engine::Ref<engine::Button> alive(still);
  step(1);
  return alive ? alive->click_count() > before : true;
}

}  // namespace game::sim
