/*
 * Starts tweens, sounds, particle bursts and component switches on scene objects. Most effects
 * come in pairs: the overload taking a name looks the object up in the current scene and forwards
 * to the overload taking the object, which does the work. Scale and rotation effects first cancel
 * the running tween of the same property, so the latest call wins, and a looping one keeps going
 * until such a call replaces it or its object is gone. Effects with timed steps run as coroutines
 * on a BriskoRunner, added on demand to the object itself or to a shared host object.
 */
#include "presentation/brisko.h"

#include <array>
#include <cmath>

#include "platform/audio_source.h"
#include "platform/box_area.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/particle_effect.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "platform/tween.h"

namespace brisko_namespace {
namespace {

using engine::GameObject;
using engine::TweenProperty;

// Null both before a runtime exists and while it has no scene, so one check covers both for the
// lookups below.
engine::Scene* current_scene() {
  engine::Runtime* runtime = engine::Runtime::current();
  return runtime ? runtime->scene() : nullptr;
}

GameObject* named(const std::string& name) {
  engine::Scene* scene = current_scene();
  return scene ? scene->Find(name) : nullptr;
}

// Calls fn before returning and never stores it, which is why the callers' lambdas may capture
// their parameters by reference.
template <class Fn>
void with(const std::string& name, Fn fn) {
  if (GameObject* o = named(name)) fn(*o);
}

// A missing object and an object without an AudioSource are both skipped silently.
void play_sound(const std::string& name) {
  if (GameObject* o = named(name))
    if (auto* source = o->GetComponent<engine::AudioSource>()) source->Play();
}

void play_particles(const std::string& name) {
  if (GameObject* o = named(name))
    if (auto* effect = o->GetComponent<engine::ParticleEffect>()) effect->Play();
}

// A new scale tween on an object replaces the one it has.
engine::TweenHandle replace_scale(GameObject& o, engine::Vec3 to, double t) {
  o.scene().tweens().cancel(o, TweenProperty::Scale);
  return engine::tween::scale(o, to, t);
}

// All local turns go through here, so rotate, rotate_by, scale_x and the shakes replace one
// another instead of two tweens writing the same angles.
engine::TweenHandle rotate_to(GameObject& o, engine::Vec3 to, double t) {
  o.scene().tweens().cancel(o, TweenProperty::LocalRotation);
  return engine::tween::rotate_local(o, to, t);
}

// Holds o by reference across the wait; call_out_fun runs it on a component of that same object.
engine::Routine call_out(GameObject& o) {
  engine::tween::move_y(o, 1.0f, 1.0).ease(engine::Ease::Spring);
  co_await engine::wait(3.0);  // 1 s of motion, then 2 s at rest
  engine::tween::move_y(o, 4.0f, 1.0).ease(engine::Ease::Spring);
}

// Runs a helper routine on any object that can own one.
class BriskoRunner : public engine::Component {
 public:
  ENGINE_COMPONENT(BriskoRunner)
};

// Reuses the runner a previous effect left on the object, so repeated calls do not pile up
// components.
BriskoRunner& runner_on(GameObject& o) {
  if (auto* r = o.GetComponent<BriskoRunner>()) return *r;
  return o.AddComponent<BriskoRunner>();
}

// The names are taken by value because the coroutine resumes after the caller's temporaries are
// gone.
engine::Routine particles_then_last(std::string sound, std::string first) {
  play_sound(sound);
  play_particles(first);
  co_await engine::wait(2.0);
  play_particles("last_2 (1)");
}

// For routines that belong to no particular object. The host is created on first use in a scene
// and found by name afterwards; without a scene the routine is dropped.
void run_scene_routine(engine::Routine routine) {
  engine::Scene* scene = current_scene();
  if (!scene) return;
  GameObject* host = scene->Find("brisko_runner", true);
  if (!host) host = &scene->CreateObject("brisko_runner");
  runner_on(*host).StartCoroutine(std::move(routine));
}

// Order matters: click_sound_name maps a draw to a position here. The names are looked up as scene
// objects, so their mixed hyphens, underscores and capital must stay as they are.
constexpr std::array<const char*, 18> kClickSounds = {
    "click-1", "click-2", "click-3", "click-4", "click-5", "click-6", "click-7", "click-8", "click-9",
    "click-10", "click-11", "Click-12", "click_1", "click_2", "click_3", "click_4", "click_5", "click_6"};

}  // namespace

// Keeps the object's current z, so a 2D move does not change its depth.
void brisko::move(GameObject& o, float x, float y, double t) {
  engine::tween::move(o, {x, y, o.transform().position().z}, t);
}
void brisko::move(const std::string& n, float x, float y, double t) { with(n, [&](GameObject& o) { move(o, x, y, t); }); }
void brisko::move_x(GameObject& o, float x, double t) { engine::tween::move_x(o, x, t); }
void brisko::move_x(const std::string& n, float x, double t) { with(n, [&](GameObject& o) { move_x(o, x, t); }); }
void brisko::move_y(GameObject& o, float y, double t) { engine::tween::move_y(o, y, t); }
void brisko::move_y(const std::string& n, float y, double t) { with(n, [&](GameObject& o) { move_y(o, y, t); }); }
// Reads the target's position once, at the call, so a target that moves later is not followed. Its
// z is taken over too, unlike in move.
void brisko::move_to(GameObject& o, GameObject& target, double t) {
  engine::tween::move(o, target.transform().position(), t);
}
void brisko::move_to(const std::string& n, const std::string& target, double t) {
  GameObject* a = named(n);
  GameObject* b = named(target);
  if (a && b) move_to(*a, *b, t);
}

void brisko::move_path(GameObject& o, const std::string& path, double t) {
  // A path is a scene object whose children are its points, in order.
  GameObject* p = named(path);
  // Also keeps the division below from having zero points as its divisor.
  if (!p || p->transform().childCount() == 0) return;
  const int n = p->transform().childCount();
  // Each leg gets an equal share of the time whatever its length: 6 seconds over 3 points gives 2
  // seconds per leg, so longer legs move faster.
  const double leg = t / n;
  struct PathWalk {
    // A static function rather than a capturing lambda: its parameters are copied into the
    // coroutine frame, while captures would die with the lambda object.
    static engine::Routine walk(GameObject& who, engine::Ref<GameObject> points, int count, double leg_time) {
      // The path is tested again after each wait because it may have been destroyed meanwhile; the
      // walk then ends at the point it has reached.
      for (int i = 0; i < count && points; ++i) {
        GameObject* point = points->transform().GetChild(i);
        if (!point) break;
        // The point's position is read when its leg begins, so points moved during the walk still
        // count.
        engine::tween::move(who, point->transform().position(), leg_time);
        co_await engine::wait(leg_time);
      }
    }
  };
  runner_on(o).StartCoroutine(PathWalk::walk(o, engine::Ref<GameObject>(p), n, leg));
}
void brisko::move_path(const std::string& n, const std::string& path, double t) {
  with(n, [&](GameObject& o) { move_path(o, path, t); });
}

void brisko::rotate(GameObject& o, float z, double t) {
  const auto r = o.transform().localEulerAngles();
  rotate_to(o, {r.x, r.y, z}, t);
}
void brisko::rotate(const std::string& n, float z, double t) { with(n, [&](GameObject& o) { rotate(o, z, t); }); }
// The duration follows from a fixed 700 degrees per second: 1 turn is 360 degrees in about 0.51 s,
// 2 turns 720 in about 1.03 s. The absolute value keeps the duration positive for negative turns,
// which spin the other way. A whole number of turns ends at the orientation it began with, so the
// loop shows no jump.
void brisko::rotate_by(GameObject& o, float turns) {
  const auto r = o.transform().localEulerAngles();
  const float degrees = 360.0f * turns;
  rotate_to(o, {r.x, r.y, r.z + degrees}, std::abs(degrees) / 700.0).loop(engine::LoopMode::Loop);
}
void brisko::rotate_by(const std::string& n, float turns) { with(n, [&](GameObject& o) { rotate_by(o, turns); }); }

void brisko::scale(GameObject& o, float x, float y, double t) {
  replace_scale(o, {x, y, o.transform().localScale().z}, t);
}
void brisko::scale(const std::string& n, float x, float y, double t) { with(n, [&](GameObject& o) { scale(o, x, y, t); }); }
void brisko::scale_x(GameObject& o, float v, double t) {
  const auto r = o.transform().localEulerAngles();
  rotate_to(o, {v, r.y, r.z}, t);  // a turn about x: the same motion as shake_x, once
}
void brisko::scale_x(const std::string& n, float v, double t) { with(n, [&](GameObject& o) { scale_x(o, v, t); }); }
void brisko::scale_y(GameObject& o, float y, double t) {
  const auto s = o.transform().localScale();
  replace_scale(o, {s.x, y, s.z}, t);
}
void brisko::scale_y(const std::string& n, float y, double t) { with(n, [&](GameObject& o) { scale_y(o, y, t); }); }

// The loop has no count, so it repeats forever; a later rotate on the same object is one way to
// end it.
void brisko::shake(GameObject& o, float x, float y, double t) {
  const auto r = o.transform().localEulerAngles();
  rotate_to(o, {x, y, r.z}, t).loop(engine::LoopMode::Loop);
}
void brisko::shake(const std::string& n, float x, float y, double t) { with(n, [&](GameObject& o) { shake(o, x, y, t); }); }
void brisko::shake_x(GameObject& o, float v, double t) {
  const auto r = o.transform().localEulerAngles();
  rotate_to(o, {v, r.y, r.z}, t).loop(engine::LoopMode::Loop);
}
void brisko::shake_x(const std::string& n, float v, double t) { with(n, [&](GameObject& o) { shake_x(o, v, t); }); }
void brisko::shake_y(GameObject& o, float v, double t) {
  const auto r = o.transform().localEulerAngles();
  rotate_to(o, {r.x, v, r.z}, t).loop(engine::LoopMode::Loop);
}
void brisko::shake_y(const std::string& n, float v, double t) { with(n, [&](GameObject& o) { shake_y(o, v, t); }); }
void brisko::shake_z(GameObject& o, float v, double t) {
  const auto r = o.transform().localEulerAngles();
  rotate_to(o, {r.x, r.y, v}, t).loop(engine::LoopMode::Loop);
}
void brisko::shake_z(const std::string& n, float v, double t) { with(n, [&](GameObject& o) { shake_z(o, v, t); }); }

// Swings between the scale at the time of the call and 0.8, half a second each way, without end. z
// is left alone.
void brisko::pop_up(GameObject& o) { replace_scale(o, {0.8f, 0.8f, o.transform().localScale().z}, 0.5).loop(engine::LoopMode::PingPong); }
void brisko::pop_up(const std::string& n) { with(n, [&](GameObject& o) { pop_up(o); }); }
// Ends the pop_up loop by replacing its scale tween. x and y settle at 1, not at the scale they
// had before pop_up.
void brisko::pop_Stop(GameObject& o) { replace_scale(o, {1, 1, o.transform().localScale().z}, 0.1); }
void brisko::pop_Stop(const std::string& n) { with(n, [&](GameObject& o) { pop_Stop(o); }); }

// Switches only the BoxArea component; the object and its other components stay as they are. The
// button and sprite switches below work the same way.
void brisko::col_on(GameObject& o) {
  if (auto* a = o.GetComponent<engine::BoxArea>()) a->enabled = true;
}
void brisko::col_on(const std::string& n) { with(n, [&](GameObject& o) { col_on(o); }); }
void brisko::col_off(GameObject& o) {
  if (auto* a = o.GetComponent<engine::BoxArea>()) a->enabled = false;
}
void brisko::col_off(const std::string& n) { with(n, [&](GameObject& o) { col_off(o); }); }
void brisko::but_on(GameObject& o) {
  if (auto* b = o.GetComponent<engine::Button>()) b->enabled = true;
}
void brisko::but_on(const std::string& n) { with(n, [&](GameObject& o) { but_on(o); }); }
void brisko::but_off(GameObject& o) {
  if (auto* b = o.GetComponent<engine::Button>()) b->enabled = false;
}
void brisko::but_off(const std::string& n) { with(n, [&](GameObject& o) { but_off(o); }); }
void brisko::sprite_on(GameObject& o) {
  if (auto* s = o.GetComponent<engine::SpriteRenderer>()) s->enabled = true;
}
void brisko::sprite_on(const std::string& n) { with(n, [&](GameObject& o) { sprite_on(o); }); }
void brisko::sprite_off(GameObject& o) {
  if (auto* s = o.GetComponent<engine::SpriteRenderer>()) s->enabled = false;
}
void brisko::sprite_off(const std::string& n) { with(n, [&](GameObject& o) { sprite_off(o); }); }
void brisko::layer(GameObject& o, int n) {
  if (auto* s = o.GetComponent<engine::SpriteRenderer>()) s->sortingOrder = n;
}
void brisko::layer(const std::string& name, int n) { with(name, [&](GameObject& o) { layer(o, n); }); }

// There is one shared effect object, so a new hit moves it away from the previous one. It is
// positioned before Play so that the burst starts at the target.
void brisko::hit(GameObject& o) {
  GameObject* effect = named("Hit_03");
  if (!effect) return;
  effect->transform().setPosition(o.transform().position());
  if (auto* p = effect->GetComponent<engine::ParticleEffect>()) p->Play();
}
void brisko::hit(const std::string& n) { with(n, [&](GameObject& o) { hit(o); }); }

void brisko::call_out_fun(GameObject& o) { runner_on(o).StartCoroutine(call_out(o)); }

// Draws count from 1 and the table from 0: draw 13 reads index 12, "click_1". Draws 0 and 19 give
// nullptr.
const char* brisko::click_sound_name(int draw) {
  if (draw < 1 || draw > static_cast<int>(kClickSounds.size())) return nullptr;
  return kClickSounds[static_cast<std::size_t>(draw - 1)];
}

void brisko::click() {
  engine::Runtime* runtime = engine::Runtime::current();
  if (!runtime) return;
  // The draw must stay within 1..18, since play_sound makes a std::string from the name and that
  // may not be built from a null pointer. Changing the table size means changing this range.
  const int draw = runtime->services().random->Range(1, 19);
  play_sound(click_sound_name(draw));
}

void brisko::amazing() { play_sound("Amazing"); }
void brisko::amazing_u() { play_sound("Amazing you did it"); }
void brisko::fantastic() { play_sound("Fantastic"); }
void brisko::good_job() { play_sound("Great job"); }
void brisko::nice() { play_sound("Nice work"); }
void brisko::very_good() { play_sound("Very good"); }
void brisko::outstanding() { play_sound("Outstanding"); }
void brisko::splendid() { play_sound("Splendid"); }
// Sound and first burst come together, and the closing burst follows 2 seconds later; hence a
// routine instead of direct calls.
void brisko::particles_1() { run_scene_routine(particles_then_last("particle_1", "particles_set_1")); }
void brisko::particles_2() { run_scene_routine(particles_then_last("particles_3", "particles_set_2")); }
// Plays the closing burst at once, with no wait, so it needs no host object.
void brisko::particles_3() {
  play_sound("particles_3");
  play_particles("last_2 (1)");
}

}  // namespace brisko_namespace
