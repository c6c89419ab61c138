#pragma once
// How the person wants the game presented and played, as the engine applies it: a click that
// carries what a drag would move, calm motion, and a text size. The game sets these from its
// saved settings; the engine and the view only read them.
namespace engine {

struct AccessOptions {
  // A click on something that follows a held pointer picks it up; the next click puts it
  // down there (a drag still drags).
  bool click_to_carry = false;
  // Eases without overshoot, no shaking or pulsing, no flashing effects; lengths unchanged.
  bool reduced_motion = false;
  // Texts are drawn this many times their size.
  float text_scale = 1.0f;
};

}  // namespace engine
