/*
 * Raises the stored progress so that a chosen level can be played, writing only values that are
 * too low. The unlock mark applies to whichever world is given, while the table of lessons
 * concerns world 1 alone.
 */
#include "sim/save_progress.h"

#include <array>

#include "state/preferences.h"

namespace game::sim {

namespace {

struct Lesson {
  int level;  // the world-1 level that teaches it
  const IntPref* flag;
};

// Passed lesson flags read 2 (0 not shown, 1 showing).
constexpr int kPassed = 2;

const std::array<Lesson, 11> kWorld1Lessons{{
    {1, &Preferences::tut_kababTap},
    {1, &Preferences::tut_kababDrag},
    {1, &Preferences::tut_orderServe},
    {1, &Preferences::tut_coffee},
    {4, &Preferences::tut_tikkaTap},
    {4, &Preferences::tut_tikkaDrag},
    {8, &Preferences::tut_salad2},
    {9, &Preferences::tut_sause2},
    {11, &Preferences::tut_salad1},
    {12, &Preferences::tut_sause1},
    {18, &Preferences::tut_pie},
}};

}  // namespace

void set_up_progress_for(engine::PreferenceStore& prefs, int world, int level) {
  const IntPref& unlocked = Preferences::level_locking(world - 1);
  // Progress never goes down: for level 5 a stored 3 becomes 5, but a stored 8 stays.
  if (prefs.GetInt(unlocked.key(), unlocked.default_value()) < level) prefs.SetInt(unlocked.key(), level);
  if (world != 1) return;
  // The comparison is strict, so level 8 marks the six lessons of levels 1 and 4 and leaves its
  // own alone.
  for (const Lesson& lesson : kWorld1Lessons)
    if (lesson.level < level && prefs.GetInt(lesson.flag->key(), 0) < kPassed) prefs.SetInt(lesson.flag->key(), kPassed);
}

}  // namespace game::sim
