#pragma once
// Prices, XP and availability of the world-1 ingredients and sides by upgrade level.
#include <array>

#include "kitchen/item_row.h"
#include "state/preferences.h"

namespace game::world1 {

// Offered from the world-1 level counter ("Level_Locking") of the row.
inline constexpr ItemRow kKebab{"kebab", &Preferences::kabab_Update, {5, 7, 9}, 2, 0};
inline constexpr ItemRow kBbq{"bbq", &Preferences::bbq_Update, {5, 7, 9}, 2, 4};
inline constexpr ItemRow kSalad1{"salad1", &Preferences::salad1_Update, {2, 4, 6}, 1, 11};
inline constexpr ItemRow kSause1{"sause1", &Preferences::sause1_Update, {2, 3, 6}, 1, 12};
inline constexpr ItemRow kSalad2{"salad2", &Preferences::salad2_Update, {2, 4, 6}, 1, 8};
inline constexpr ItemRow kSause2{"sause2", &Preferences::sause2_Update, {2, 5, 6}, 1, 9};
inline constexpr std::array<const ItemRow*, 6> kItemRows{&kKebab, &kBbq, &kSalad1, &kSause1, &kSalad2, &kSause2};

// Lesson of a side station: shown on `level` after 2 s while its flag is 0.
struct SideLesson {
  int level;
  const IntPref* flag;
  const char* id;
};

inline constexpr SideLesson kSalad1Lesson{11, &Preferences::tut_salad1, "T1_A2"};
inline constexpr SideLesson kSause1Lesson{12, &Preferences::tut_sause1, "T1_A3"};
inline constexpr SideLesson kSalad2Lesson{8, &Preferences::tut_salad2, "T1_B2"};
inline constexpr SideLesson kSause2Lesson{9, &Preferences::tut_sause2, "T1_B3"};

// Makers (coffee machine and bread oven) by upgrade level.
struct MakerRow {
  float ready_time;
  int price;
  int xp;
};

inline constexpr std::array<MakerRow, 3> kMakerRows{{{7, 6, 2}, {5, 8, 2}, {3, 10, 2}}};

// The bread oven bakes pies from the level after this one.
inline constexpr int kPiesAfterLevel = 17;

// Countdowns of the world-1 stoves, in seconds. A cooked skewer waits 9 s before it burns.
inline constexpr float kKebabCookSeconds = 8;
inline constexpr float kKebabBurnSeconds = 9;
inline constexpr float kBbqCookSeconds = 8;
inline constexpr float kBbqBurnSeconds = 9;

}  // namespace game::world1
