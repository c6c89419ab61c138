#pragma once
// The assist and accessibility settings as the game reads them: a relaxed pace for the level
// clock and the customers, a text size, reduced motion and play without dragging. Saved in
// the preference store; a stored value that is not one of the choices reads as the default.
#include <array>

namespace engine {
class Runtime;
}

namespace game {

class Assists {
 public:
  static constexpr std::array<int, 3> kPaces{100, 75, 50};
  static constexpr std::array<int, 3> kTextSizes{100, 125, 150};

  static int pace();        // percent of the normal speed of the level clock and of patience
  static int text_size();   // percent
  static bool reduced_motion();
  static bool play_without_dragging();
  // The speed factor of the level clock and the customers' patience (1, 0.75, 0.5).
  static double pace_factor() { return pace() / 100.0; }

  // Sets what the engine applies (carrying by click, calm motion, text scale) from the saved
  // values; every scene of the game does it when it is built, the dialog at once.
  static void apply(engine::Runtime& runtime);
};

}  // namespace game
