#include "sim/save_progress.h"

#include <array>

#include "state/preferences.h"

namespace game::sim {

namespace {

struct Lesson {
  int level;  // the level that teaches it
  const IntPref* flag;
  int passed = 2;  // what the flag reads once the lesson is behind the player (0 not shown, 1 showing)
};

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

// The pizza lesson leaves its four steps at these values; the drink lesson ends showing.
const std::array<Lesson, 5> kWorld2Lessons{{
    {1, &Preferences::T2_tutround_pizza_tap, 4},
    {1, &Preferences::T2_tut_cheese_drag, 3},
    {1, &Preferences::T2_tut_round_pizza_drag_stove, 2},
    {1, &Preferences::T2_tut_round_pizza_drag_customer, 1},
    {1, &Preferences::T2_tut_drink_drag, 1},
}};

template <std::size_t N>
void pass_lessons_before(engine::PreferenceStore& prefs, const std::array<Lesson, N>& lessons, int level) {
  for (const Lesson& lesson : lessons)
    if (lesson.level < level && prefs.GetInt(lesson.flag->key(), 0) < lesson.passed)
      prefs.SetInt(lesson.flag->key(), lesson.passed);
}

}  // namespace

void set_up_progress_for(engine::PreferenceStore& prefs, int world, int level) {
  const IntPref& unlocked = Preferences::level_locking(world - 1);
  if (prefs.GetInt(unlocked.key(), unlocked.default_value()) < level) prefs.SetInt(unlocked.key(), level);
  if (world == 1) pass_lessons_before(prefs, kWorld1Lessons, level);
  if (world == 2) pass_lessons_before(prefs, kWorld2Lessons, level);
}

}  // namespace game::sim
