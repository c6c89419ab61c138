/*
 * Raises the stored level lock and lesson progress of one world to suit a given level, without
 * lowering either.
 */
#include "sim/save_progress.h"

#include "worlds/world_facts.h"

namespace game::sim {

void set_up_progress_for(engine::PreferenceStore& prefs, int world, int level) {
  // Worlds count from 1 here but from 0 in world_facts.
  const WorldFacts* facts = world_facts(world - 1);
  if (!facts) return;
  const IntPref& unlocked = *facts->level_lock;
  if (prefs.GetInt(unlocked.key(), unlocked.default_value()) < level) prefs.SetInt(unlocked.key(), level);
  // For level 5 this covers lessons of levels below 5.
  for (const LessonFlag& lesson : facts->lesson_flags)
    if (lesson.level < level && prefs.GetInt(lesson.flag->key(), 0) < lesson.passed)
      prefs.SetInt(lesson.flag->key(), lesson.passed);
  // A player in a world that is bought has bought it.
  if (facts->price.open_flag) prefs.SetInt(facts->price.open_flag->key(), 1);
}

}  // namespace game::sim
