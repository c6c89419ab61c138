#include "state/preferences.h"

#include "platform/runtime.h"

namespace game {
namespace {

std::string rating_key(const char* prefix, int level) { return prefix + std::to_string(level); }
constexpr const char* kRatingPrefix[] = {"Level_Rating", "T2Level_Rating", "T3_Level_Ratting_Fun"};
constexpr const char* kWonPacePrefix[] = {"Level_Pace", "T2Level_Pace", "T3Level_Pace"};

}  // namespace

void Preferences::LevelRattingSetter(int LevelNum, int ValueSet) { set_rating(0, LevelNum, ValueSet); }
int Preferences::LevelRattingGetter(int LevelNum) { return rating(0, LevelNum); }
void Preferences::T2LevelRattingSetter(int LevelNum, int ValueSet) { set_rating(1, LevelNum, ValueSet); }
int Preferences::T2LevelRattingGetter(int LevelNum) { return rating(1, LevelNum); }
void Preferences::T3LevelRattingSetter(int LevelNum, int ValueSet) { set_rating(2, LevelNum, ValueSet); }
int Preferences::T3LevelRattingGetter(int LevelNum) { return rating(2, LevelNum); }

int Preferences::rating(int table, int level) {
  if (table < 0 || table > 2) return 0;
  return engine::services().prefs->GetInt(rating_key(kRatingPrefix[table], level), 0);
}

void Preferences::set_rating(int table, int level, int stars) {
  if (table < 0 || table > 2) return;
  engine::services().prefs->SetInt(rating_key(kRatingPrefix[table], level), stars);
}

int Preferences::won_pace(int table, int level) {
  if (table < 0 || table > 2) return 0;
  return engine::services().prefs->GetInt(rating_key(kWonPacePrefix[table], level), 0);
}

void Preferences::record_won_pace(int table, int level, int pace) {
  if (table < 0 || table > 2 || pace <= won_pace(table, level)) return;
  engine::services().prefs->SetInt(rating_key(kWonPacePrefix[table], level), pace);
}

const IntPref& Preferences::level_locking(int table) {
  switch (table) {
    case 1: return T2Level_Locking;
    case 2: return T3Level_Locking;
    default: return Level_Locking;
  }
}

}  // namespace game
