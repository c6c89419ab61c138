/*
 * Offers fire-and-forget effects as static calls. The effects return no handle, so a running tween
 * cannot be paused or awaited through this class; a looping turn or scale is ended by starting
 * another of the same kind on that object. Times are in seconds, move coordinates are world
 * positions, and angles are local Euler degrees.
 */
#pragma once
// One-line presentation effects: click sounds, tween shortcuts, show/hide switches, praise
// voice lines and particle bursts. Stateless; each operation addresses its target by the
// object itself or by its name in the current scene (a missing name does nothing).
#include <string>

#include "platform/game_object.h"

namespace brisko_namespace {

class brisko {
 public:
  static void move(engine::GameObject& o, float x, float y, double t);
  static void move(const std::string& name, float x, float y, double t);
  static void move_x(engine::GameObject& o, float x, double t);
  static void move_x(const std::string& name, float x, double t);
  static void move_y(engine::GameObject& o, float y, double t);
  static void move_y(const std::string& name, float y, double t);
  // Ends at the target's full position, z included.
  static void move_to(engine::GameObject& o, engine::GameObject& target, double t);
  static void move_to(const std::string& name, const std::string& target, double t);
  // `path` names an object whose children are visited in order; `t` covers the whole walk, not one
  // leg. A missing or childless path does nothing.
  static void move_path(engine::GameObject& o, const std::string& path, double t);
  static void move_path(const std::string& name, const std::string& path, double t);
  // `z` is the angle to end at, not an amount to add.
  static void rotate(engine::GameObject& o, float z, double t);
  static void rotate(const std::string& name, float z, double t);
  // `turns` is relative to the current angle and its sign sets the direction; it spins until
  // another turn replaces it.
  static void rotate_by(engine::GameObject& o, float turns);
  static void rotate_by(const std::string& name, float turns);
  static void scale(engine::GameObject& o, float x, float y, double t);
  static void scale(const std::string& name, float x, float y, double t);
  // `v` is an angle about x, not a scale factor, so this cancels a running shake or spin and
  // leaves scale tweens alone.
  static void scale_x(engine::GameObject& o, float v, double t);
  static void scale_x(const std::string& name, float v, double t);
  static void scale_y(engine::GameObject& o, float y, double t);
  static void scale_y(const std::string& name, float y, double t);
  // `x` and `y` are the angles each round heads for, not amplitudes around the current pose.
  static void shake(engine::GameObject& o, float x, float y, double t);
  static void shake(const std::string& name, float x, float y, double t);
  static void shake_x(engine::GameObject& o, float v, double t);
  static void shake_x(const std::string& name, float v, double t);
  static void shake_y(engine::GameObject& o, float v, double t);
  static void shake_y(const std::string& name, float v, double t);
  static void shake_z(engine::GameObject& o, float v, double t);
  static void shake_z(const std::string& name, float v, double t);
  static void pop_up(engine::GameObject& o);
  static void pop_up(const std::string& name);
  // Call this to end pop_up, which does not stop by itself.
  static void pop_Stop(engine::GameObject& o);
  static void pop_Stop(const std::string& name);
  static void col_on(engine::GameObject& o);
  static void col_on(const std::string& name);
  static void col_off(engine::GameObject& o);
  static void col_off(const std::string& name);
  static void but_on(engine::GameObject& o);
  static void but_on(const std::string& name);
  static void but_off(engine::GameObject& o);
  static void but_off(const std::string& name);
  static void sprite_on(engine::GameObject& o);
  static void sprite_on(const std::string& name);
  static void sprite_off(engine::GameObject& o);
  static void sprite_off(const std::string& name);
  // A larger `n` is stored as the sprite's sortingOrder; an object without a SpriteRenderer is
  // left unchanged.
  static void layer(engine::GameObject& o, int n);
  static void layer(const std::string& name, int n);
  static void hit(engine::GameObject& o);
  static void hit(const std::string& name);
  static void call_out_fun(engine::GameObject& o);

  static void click();
  static void amazing();
  static void amazing_u();
  static void fantastic();
  static void good_job();
  static void nice();
  static void very_good();
  static void outstanding();
  static void splendid();
  static void particles_1();
  static void particles_2();
  static void particles_3();

  // The sound object that `click` plays for a draw of 1..18, in table order.
  static const char* click_sound_name(int draw);
};

}  // namespace brisko_namespace
