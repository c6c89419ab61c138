/*
 * Forwards the rating calls to the LevelPrefs of the matching world, and keeps the highest pace
 * won per level.
 */
#include "state/preferences.h"

namespace game {

void Preferences::LevelRattingSetter(int LevelNum, int ValueSet) { Level_Rating.set(LevelNum, ValueSet); }
int Preferences::LevelRattingGetter(int LevelNum) { return Level_Rating.get(LevelNum); }
void Preferences::T2LevelRattingSetter(int LevelNum, int ValueSet) { T2Level_Rating.set(LevelNum, ValueSet); }
int Preferences::T2LevelRattingGetter(int LevelNum) { return T2Level_Rating.get(LevelNum); }
void Preferences::T3LevelRattingSetter(int LevelNum, int ValueSet) { T3Level_Rating.set(LevelNum, ValueSet); }
int Preferences::T3LevelRattingGetter(int LevelNum) { return T3Level_Rating.get(LevelNum); }

// An unwon level reads 0, so a first win at 75 is stored; a later 50 changes nothing and a later
// 100 replaces it.
void Preferences::record_won_pace(const LevelPrefs& paces, int level, int pace) {
  if (pace > paces.get(level)) paces.set(level, pace);
}

}  // namespace game
