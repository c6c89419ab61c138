#pragma once
// Prices, XP, upgrade keys and availability of the breakfast kitchen's items.
#include <array>

#include "kitchen/item_row.h"
#include "state/preferences.h"

namespace game::t3 {

// Offered from the "T3Level_Locking" of the row.
inline constexpr ItemRow kEgg{"egg", &Preferences::t3_egg_upgrade, {8, 10, 12}, 1, 0};
inline constexpr ItemRow kToast{"bread", &Preferences::t3_bread_upgrade, {5, 7, 9}, 1, 9};
inline constexpr ItemRow kSteak{"steak", &Preferences::t3_steak_upgrade, {4, 6, 8}, 1, 10};
inline constexpr ItemRow kFries{"fries", &Preferences::t3_fries_upgrade, {4, 6, 8}, 1, 26};

inline constexpr ItemRow kCake{"cake", &Preferences::t3_pan_cake_upgrade, {8, 10, 12}, 1, 4};
inline constexpr ItemRow kHoney{"honey", nullptr, {4, 4, 4}, 1, 14};
inline constexpr ItemRow kFruits{"fruits", &Preferences::t3_pancake_fruits_upgrade, {4, 6, 8}, 1, 15};
inline constexpr ItemRow kCakeIceCream{"cake_icecream", &Preferences::t3_pancake_icecream_upgrade, {4, 6, 8}, 1, 28};

inline constexpr ItemRow kPie{"pie", &Preferences::t3_pie_upgrade, {8, 10, 12}, 1, 8};
inline constexpr ItemRow kMango{"mango", &Preferences::t3_mango_upgrade, {4, 6, 8}, 1, 19};
inline constexpr ItemRow kStrawberry{"strawberry", &Preferences::t3_strawberry_upgrade, {4, 6, 8}, 1, 20};
inline constexpr ItemRow kCream{"cream", &Preferences::t3_pie_cream_upgrade, {4, 6, 8}, 1, 30};
inline constexpr std::array<const ItemRow*, 12> kItemRows{&kEgg, &kToast, &kSteak, &kFries, &kCake, &kHoney, &kFruits,
                                                          &kCakeIceCream, &kPie, &kMango, &kStrawberry, &kCream};

// Egg pans: cooking and burning seconds by "t3_egg_pans_spaces_upgrade".
struct PanTimes {
  float cooking_time;
  float burning_time;
};
inline constexpr std::array<PanTimes, 3> kPanTimes{{{7, 7}, {5, 8}, {3, 9}}};

// Griddles and the pie oven keep one time at every upgrade; the pans take theirs from upgrades.
inline constexpr float kGriddleCookSeconds = 7;
inline constexpr float kGriddleBurnSeconds = 8;
inline constexpr float kOvenSeconds = 6;

// Toaster seconds by "t3_bread_upgrade".
inline constexpr std::array<float, 3> kToastingTime{7, 5, 3};

// Shakes and ice-cream cups by their upgrade level: price and making seconds.
struct BatchRow {
  int price;
  float ready_time;
};
inline constexpr std::array<BatchRow, 3> kBatchRows{{{9, 7}, {11, 5}, {14, 3}}};
inline constexpr int kBatchXp = 2;

// World-3 level counter from which the oven with its pie plates, and the fridge, open.
inline constexpr int kPiesFrom = 8;
inline constexpr int kPancakesFrom = 4;
inline constexpr int kFridgeFrom = 24;

}  // namespace game::t3
