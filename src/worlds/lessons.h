#pragma once
// What a world teaches with the tutorial hand: its lesson steps, which of its levels open as a
// lesson, and the flag values that mean a lesson is behind the player. Data only; the tutorial
// director and the level driver run it.
#include <array>

#include "state/pref.h"

namespace game {

struct FlagValue {
  const IntPref* flag = nullptr;  // null ends a list
  int value = 0;
};

enum class Hint { Tap, Drag, Text };

// One step of a lesson: when every condition holds, the changes are made and the hint shown.
struct LessonStep {
  const char* id;
  std::array<FlagValue, 2> condition;
  std::array<FlagValue, 4> changes;
  Hint hint;
  int anchor;
  int to_anchor;     // drag hints only
  const char* text;  // text hints only
};

// A tutorial level that opens as a lesson (one customer at a time, no bell) or waits for a
// lesson to end, while `flag` is still 0.
struct LessonOpening {
  enum class Kind { Lesson, HoldForLesson };
  int level;
  const IntPref* flag;
  Kind kind;
  bool own_world_only;  // false: the test holds on that level of any world
};

// A hint that ends when a customer takes a dish: while `flag` reads `showing` the hand is
// hidden, and `flag` becomes `passed` (kKeep leaves it as it is).
struct ServingEndsLesson {
  static constexpr int kKeep = -1;
  const IntPref* flag;
  int showing;
  int passed;
};

// What `flag` reads once the lesson taught on `level` is behind the player (0 not shown, 1
// showing); a save set up for a later level starts with these values.
struct LessonFlag {
  int level;
  const IntPref* flag;
  int passed = 2;
};

}  // namespace game
