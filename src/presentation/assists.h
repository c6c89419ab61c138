#pragma once
// The assist and accessibility settings as the game reads them: a relaxed pace for the level
// clock and the customers, a text size, reduced motion and play without dragging. Saved in
// the preference store; a stored value that is not one of the choices reads as the default.
#include <array>
#include <string>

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
  // A text size for this run only (asked on the command line), read instead of the saved one
  // until the player chooses one; nothing is saved.
  static void use_text_size_for_run(int percent);
  static void choose_text_size(int percent);  // the player's choice, saved
  static bool reduced_motion();
  static bool play_without_dragging();
  static bool relaxed(int pace_percent) { return pace_percent > 0 && pace_percent < 100; }
  // How a pace reads on the badges that show it: "75 %".
  static std::string pace_label(int pace_percent) { return std::to_string(pace_percent) + " %"; }

  // Sets what the engine applies (carrying by click, calm motion, text scale) from the saved
  // values; every scene of the game does it when it is built, the dialog at once.
  static void apply(engine::Runtime& runtime);
};

}  // namespace game
